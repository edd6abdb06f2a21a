// A peer for the save-file tests: classes of the same shape as the game's progress record,
// stored with the platform's own binary formatter.
//   save_peer write-default FILE | write-varied FILE | read FILE
// "read" prints the record in the same JSON form as `tisa-save dump`.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using System.Text.RegularExpressions;

[Serializable]
public class UserData
{
    public List<Chapter> chapterList;
    public string clearStage;
    public List<Chapter> bonusChapterList;
    public string clearBonus;
    public bool isEnd;
    public int currentDLCStage;

    [Serializable]
    public class Chapter
    {
        public List<Stage> stageList;

        [Serializable]
        public class Stage
        {
            public int starCount;
            public bool isFirstPlay;
        }
    }
}

// Files written by a program whose library has another name still load: every assembly
// name, also those inside generic type names, is mapped to this program's own.
sealed class AnyLibraryBinder : SerializationBinder
{
    static readonly Regex InnerAssembly = new Regex(@"\[(?<type>[^\[\],]+), [^\[\]]+\]");

    public override Type BindToType(string assemblyName, string typeName)
    {
        string own = typeof(UserData).Assembly.FullName;
        string mapped = InnerAssembly.Replace(typeName, m =>
        {
            string type = m.Groups["type"].Value;
            return type.StartsWith("System.") ? m.Value : "[" + type + ", " + own + "]";
        });
        if (assemblyName.StartsWith("mscorlib"))
            return Type.GetType(mapped + ", " + assemblyName, true);
        return typeof(UserData).Assembly.GetType(mapped, true);
    }
}

static class SavePeer
{
    static UserData.Chapter NewChapter()
    {
        var chapter = new UserData.Chapter { stageList = new List<UserData.Chapter.Stage>() };
        for (int s = 0; s < 9; s++)
            chapter.stageList.Add(new UserData.Chapter.Stage());
        return chapter;
    }

    static UserData NewRecord()
    {
        var data = new UserData
        {
            chapterList = new List<UserData.Chapter>(),
            clearStage = "C1S1",
            bonusChapterList = new List<UserData.Chapter>(),
            clearBonus = "B1S1",
            isEnd = false,
            currentDLCStage = 1,
        };
        for (int c = 0; c < 9; c++) data.chapterList.Add(NewChapter());
        for (int c = 0; c < 3; c++) data.bonusChapterList.Add(NewChapter());
        return data;
    }

    // The same pattern the C++ tests build: stars (chapter + stage) % 4, every fifth stage
    // marked first-play, bonus stars (2 * chapter + stage) % 4.
    static UserData VariedRecord()
    {
        var data = NewRecord();
        for (int c = 0; c < 9; c++)
            for (int s = 0; s < 9; s++)
            {
                data.chapterList[c].stageList[s].starCount = (c + s) % 4;
                data.chapterList[c].stageList[s].isFirstPlay = (c * 9 + s) % 5 == 0;
            }
        for (int c = 0; c < 3; c++)
            for (int s = 0; s < 9; s++)
                data.bonusChapterList[c].stageList[s].starCount = (2 * c + s) % 4;
        data.clearStage = "C4S2";
        data.clearBonus = "B2S5";
        data.isEnd = true;
        data.currentDLCStage = 17;
        return data;
    }

    static void AppendChapters(StringBuilder json, List<UserData.Chapter> chapters)
    {
        json.Append('[');
        for (int c = 0; chapters != null && c < chapters.Count; c++)
        {
            if (c > 0) json.Append(", ");
            json.Append('[');
            var stages = chapters[c].stageList;
            for (int s = 0; stages != null && s < stages.Count; s++)
            {
                if (s > 0) json.Append(", ");
                json.Append(stages[s].starCount);
            }
            json.Append(']');
        }
        json.Append(']');
    }

    static string Quote(string text)
    {
        var sb = new StringBuilder("\"");
        foreach (char ch in text ?? "")
        {
            if (ch == '"' || ch == '\\') sb.Append('\\').Append(ch);
            else if (ch < 0x20) sb.AppendFormat("\\u{0:x4}", (int)ch);
            else sb.Append(ch);
        }
        return sb.Append('"').ToString();
    }

    static string ToJson(UserData data)
    {
        var json = new StringBuilder("{\n  \"chapterList\": ");
        AppendChapters(json, data.chapterList);
        json.Append(",\n  \"clearStage\": ").Append(Quote(data.clearStage));
        json.Append(",\n  \"bonusChapterList\": ");
        AppendChapters(json, data.bonusChapterList);
        json.Append(",\n  \"clearBonus\": ").Append(Quote(data.clearBonus));
        json.Append(",\n  \"isEnd\": ").Append(data.isEnd ? "true" : "false");
        json.Append(",\n  \"currentDLCStage\": ").Append(data.currentDLCStage);
        json.Append("\n}\n");
        return json.ToString();
    }

    static int Main(string[] args)
    {
        if (args.Length != 2)
        {
            Console.Error.WriteLine("usage: save_peer write-default|write-varied|read FILE");
            return 2;
        }
        var formatter = new BinaryFormatter();
        switch (args[0])
        {
            case "write-default":
            case "write-varied":
                using (var file = File.Create(args[1]))
                    formatter.Serialize(file, args[0] == "write-default" ? NewRecord() : VariedRecord());
                return 0;
            case "read":
                formatter.Binder = new AnyLibraryBinder();
                object root;
                using (var file = File.OpenRead(args[1]))
                    root = formatter.Deserialize(file);
                var data = root as UserData;
                if (data == null)
                {
                    Console.Error.WriteLine("root is not a UserData: " + root);
                    return 1;
                }
                Console.Out.Write(ToJson(data));
                return 0;
        }
        Console.Error.WriteLine("unknown command " + args[0]);
        return 2;
    }
}
