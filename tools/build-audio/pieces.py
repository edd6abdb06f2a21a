"""The scores of every piece of music in the game.

Themes are written once in scale degrees and arranged per piece: the main theme
returns in the title, the menus, the last chapter and the story pieces; each
chapter has its own tune following the seasons of the story.
"""
from compose import Piece, Section as S

# The main theme: Tisa's song, major pentatonic.
MAIN_A = ("3:1.5 5:.5 6 5 | 3 2:.5 1:.5 2:2~ | 3:1.5 5:.5 6 1' | 6 5:.5 3:.5 5:2~ | "
          "6:1.5 1':.5 2' 1' | 6 5:.5 3:.5 2 3 | 5:1.5 3:.5 2 1:.5 2:.5 | 1:4~")
MAIN_A_CH = "1 6 4 1 4 1 5 1"
MAIN_B = ("6 1' 2':1.5 3':.5 | 2' 1' 6:2~ | 5 6 1':1.5 2':.5 | 1' 6:.5 5:.5 3:2 | "
          "2 3 5:1.5 6:.5 | 5 3 2:2 | 3 2:.5 1:.5 6, 1 | 2:4~")
MAIN_B_CH = "4 2 1 6 2 1 4 5"
# the same in a minor key sits on other chords
MAIN_A_MIN_CH = "1,4 6 4 4,1 4 6 5 1"
MAIN_B_MIN_CH = "4 7 3 6 4 3 6 5"

# Chapter 1: first steps in the house, early spring; curious and light.
SPRING_A = ("1:.5 2:.5 3 5:.5 3:.5 2 | 1:.5 2:.5 3 6,:2 | 1:.5 2:.5 3 5:.5 6:.5 5 | 3:.5 2:.5 1 2:2 | "
            "3:.5 5:.5 6 1':.5 6:.5 5 | 6:.5 5:.5 3 2:2 | 1:.5 2:.5 3 5 3:.5 2:.5 | 1:3 -:1")
SPRING_A_CH = "1 6 4 5 4 2 5 1"
SPRING_B = ("5:1.5 6:.5 5 3 | 2:.5 3:.5 5 3:2 | 6:1.5 1':.5 6 5 | 3:.5 5:.5 6 5:2 | "
            "1':1.5 6:.5 5 3 | 2:.5 3:.5 5 6:2 | 5:.5 3:.5 2 3:.5 2:.5 1 | 2:2 5,:2")
SPRING_B_CH = "1 6 4 1 4 2 5 5"

# Chapter 2: spring rain; natural minor, a daegeum over piano drops.
RAIN_A = ("5:1.5 4:.5 3 1 | 7,:1.5 1:.5 3:2~ | 4:1.5 5:.5 7 5 | 4:.5 3:.5 1 4:2~ | "
          "5:1.5 7:.5 1' 7 | 5 4:.5 3:.5 4:2 | 3:1.5 4:.5 5 3 | 1:4~")
RAIN_A_CH = "1 6 7 4 3 7 6 1"
RAIN_B = ("1':2 7 5 | 4:.5 5:.5 7 5:2 | 3:2 4 5 | 7,:1.5 1:.5 1:2 | "
          "1':1.5 7:.5 5 7 | 1' 2':.5 1':.5 7:2~ | 5:1.5 4:.5 3 4 | 5:4")
RAIN_B_CH = "6 7 3 6 4 5 4 5"

# Chapter 3: early summer garden; bright and quick, haegeum and marimba.
SUMMER_A = ("5:.5 5:.5 6:.5 5:1 3:.5 2:.5 1:.5 | 2:1.5 3:.5 5:2 | 6:.5 6:.5 1':.5 6:1 5:.5 3:.5 5:.5 | 6:3 -:1 | "
            "1':.5 1':.5 2':.5 1':1 6:.5 5:.5 3:.5 | 5:1.5 6:.5 5 3 | 2:.5 3:.5 5:.5 3:1 2:.5 1:.5 2:.5 | 1:3 -:1")
SUMMER_A_CH = "1 5 4 2 6 1 5 1"
SUMMER_B = ("3:1 5:1 6:.5 5:.5 3 | 2:.5 1:.5 2 3:2 | 5:1 6:1 1':.5 6:.5 5 | 6:.5 5:.5 6 1':2 | "
            "2':1 1':.5 6:.5 5 6 | 1':.5 6:.5 5 3:2 | 2:.5 3:.5 5 3:.5 2:.5 1 | 2:2 5:2")
SUMMER_B_CH = "1 5 4 4 2 6 4 5"

# Chapter 4: blossoms; a swaying gutgeori beat under the gayageum.
BLOSSOM_A = ("5:2~ 6:2/3 5:1/3 3:1 | 2:2/3 1:1/3 2:2/3 3:1/3 2:2~ | 3:1 5:2/3 6:1/3 1':1 6:2/3 5:1/3 | 5:3~ -:1 | "
             "6:2< 1':2/3 6:1/3 5:1 | 3:2/3 5:1/3 3:2/3 2:1/3 1:2~ | 2:1 3:2/3 5:1/3 3:1 2:2/3 1:1/3 | 1:3~ -:1")
BLOSSOM_A_CH = "1 5 4 1 4 6 5 1"
BLOSSOM_B = ("1':2~ 2':2/3 1':1/3 6:1 | 5:2/3 6:1/3 1':2/3 6:1/3 5:2~ | 3:1 5:1 6:2/3 5:1/3 3:1 | 2:3~ -:1 | "
             "5:2< 6:2/3 5:1/3 3:1 | 2:2/3 3:1/3 5:2/3 3:1/3 2:2\\ | 1:1 2:2/3 3:1/3 2:1 6,:1 | 5,:3~ -:1")
BLOSSOM_B_CH = "4 1 6 5 1 2 4 5"

# Chapter 5: petals on the wind; a waltz.
PETAL_A = ("3:2 5 | 6:2 5 | 3 2 1 | 2:3 | 3:2 5 | 6:2 1' | 2' 1' 6 | 5:3 | "
           "6:2 1' | 2':2 1' | 6 5 3 | 5:3 | 6 5 3 | 2:2 3 | 2 1 6, | 1:3")
PETAL_A_CH = "1 4 1 5 1 4 2 1 4 2 6 3 4 1 5 1"
PETAL_B = ("1':2 7 | 6:2 5 | 4 5 6 | 5:3 | 6:2 5 | 4:2 3 | 2 3 4 | 3:3 | "
           "1':2 7 | 6:2 1' | 2' 1' 7 | 6:3 | 5 6 5 | 4:2 2 | 5 4 2 | 5:3")
PETAL_B_CH = "4 4 2 1 4 2 5 1 4 2 5 6 1 2 57 5"

# Chapter 6: snow; a music box, slow and still.
SNOW_A = ("5:2 3 2 | 3:3 -:1 | 5:1.5 6:.5 1' 6 | 5:3 -:1 | "
          "2:2 3 5 | 6:1.5 5:.5 3 2 | 2:2 1 2 | 1:4")
SNOW_A_CH = "1 6 4 1 2 4 5s 1"
SNOW_B = ("3':2 2' 1' | 6:3 -:1 | 1':1.5 2':.5 1' 6 | 5:3 -:1 | "
          "6:2 5 3 | 2:1.5 3:.5 5 3 | 2:2 3 2 | 5,:4")
SNOW_B_CH = "4 2 4 1 6 2 5s 5"

# Chapter 7: autumn moon; dorian, plucked and sly.
NIGHT_A = ("1:.5 3:.5 4:.5 5:1.5 4:.5 3:.5 | 4 3:.5 1:.5 7,:2~ | 1:.5 3:.5 4:.5 5 7:.5 6:.5 5:.5 | 4:3 -:1 | "
           "5:.5 7:.5 1':.5 7 5:.5 4:.5 5:.5 | 6:1.5 5:.5 4 3 | 4:.5 3:.5 1:.5 7, 1:.5 3:.5 4:.5 | 1:3 -:1")
NIGHT_A_CH = "1 7 1 4 3 4 7 1"
NIGHT_B = ("5:1.5 6:.5 7 6:.5 5:.5 | 4 5 3:2~ | 4:1.5 5:.5 6 5:.5 4:.5 | 3 4 1:2 | "
           "7, 1 3 4:.5 3:.5 | 5:1.5 4:.5 3:2~ | 4 3:.5 1:.5 2 7, | 1:2 5,:2")
NIGHT_B_CH = "3 1 4 1 7,1 3 7 1"

# Chapter 8: the dark chapter; harmonic minor, low strings and drums.
DARK_A = ("1:2 3 2 | 1 7, 6,:2~ | 5,:2 1 3 | 2:3~ -:1 | "
          "3:2 5 4 | 3 2 1:2 | 7,:1.5 1:.5 2 7, | 1:4~")
DARK_A_CH = "1 6 1 5 6 4 5 1"
DARK_B = ("5:2 6 5 | 4 3 2:2 | 3:2 4 3 | 2 1 7,:2 | "
          "1:1.5 2:.5 3 5 | 6:2~ 5 4 | 3 2 7, 2 | 5,:4")
DARK_B_CH = "1,6 2 6 5 1 4 1,5 5"

# The fox: sly, playful, staccato.
FOX_A = ("1:.5 -:.5 3:.5 4:.5 5:.5 -:.5 7:.5 5:.5 | 4:.5 3:.5 1:.5 3:.5 4:2 | "
         "1:.5 -:.5 3:.5 4:.5 5:.5 -:.5 1':.5 7:.5 | 5 7:.5 5:.5 4:2 | "
         "5:.5 5:.5 7:.5 5:.5 4:.5 4:.5 3:.5 1:.5 | 3:.5 4:.5 5 -:2 | "
         "7,:.5 1:.5 3:.5 1:.5 4:.5 3:.5 1:.5 7,:.5 | 1 5, 1 -:1")
FOX_A_CH = "1 4 1 7 3 1 7 1"
FOX_B = ("5 4:.5 3:.5 4 5 | 7:.5 6:.5 5:.5 4:.5 5:2 | 1' 7:.5 5:.5 4 3 | 4:.5 5:.5 4:.5 3:.5 1:2 | "
         "3:.5 4:.5 5:.5 7:.5 1' 7 | 5:.5 4:.5 3:.5 4:.5 5:2 | 4 3:.5 1:.5 7, 3 | 1:2 5,:2")
FOX_B_CH = "1 7 4 1 3 7 4,3 5"

# Boards: a riff that can go round for a long time.
PUZZLE_A = ("1:.5 3:.5 5:.5 3:.5 6:.5 5:.5 3 | 2:.5 3:.5 5:.5 2 1:.5 2 | "
            "1:.5 3:.5 5:.5 3:.5 6:.5 1':.5 6 | 5:.5 6:.5 5:.5 3 2:.5 3 | "
            "4:.5 6:.5 1':.5 6:.5 5:.5 6:.5 5 | 3:.5 5:.5 3:.5 2 1:.5 2 | "
            "3:.5 2:.5 1:.5 6, 5,:.5 6,:.5 1:.5 | 1:2 -:2")
PUZZLE_A_CH = "1 5 6 3 4 1 4,5 1"
PUZZLE_B = ("6 6:.5 5:.5 6 1' | 5:1.5 3:.5 2:2 | 3 3:.5 5:.5 6 5 | 3:.5 2:.5 1 2:2 | "
            "6 6:.5 5:.5 6 1' | 2':1.5 1':.5 6:2 | 5:.5 6:.5 5:.5 3:.5 2 3 | 2:2 5,:2")
PUZZLE_B_CH = "4 5 1 6 4 2 1 5"

# Block-slide chapters: clockwork.
CLOCK_A = ("5:.5 1':.5 5:.5 3:.5 4:.5 3:.5 2 | 5:.5 7:.5 5:.5 2:.5 4:.5 3:.5 1 | "
           "5:.5 1':.5 5:.5 3:.5 4:.5 5:.5 6 | 5:.5 4:.5 3:.5 2:.5 1:2 | "
           "6:.5 1':.5 6:.5 4:.5 5:.5 4:.5 3 | 4:.5 6:.5 4:.5 2:.5 3:.5 2:.5 1 | "
           "2:.5 3:.5 4:.5 5:.5 6:.5 7:.5 1':.5 7:.5 | 1':2 5:2")
CLOCK_A_CH = "1 57 1 57,1 4 2 5 1"
CLOCK_B = ("3 4:.5 3:.5 2 5, | 3:.5 4:.5 5:.5 6:.5 5:2 | 6 7:.5 6:.5 5 3 | 4:.5 3:.5 2:.5 3:.5 4:2 | "
           "3 4:.5 3:.5 2 5, | 6:.5 7:.5 1':.5 2':.5 1':2 | 7:.5 6:.5 5:.5 4:.5 3:.5 2:.5 3:.5 4:.5 | 5:2 -:2")
CLOCK_B_CH = "1 6 4 27 1 4 5 57"

# Chapter selects: turning the pages of the house.
SELECT_A = ("3 4:.5 5:.5 1':1.5 7:.5 | 6 5:.5 4:.5 5:2 | 4 5:.5 6:.5 2':1.5 1':.5 | 7 6:.5 5:.5 6:2 | "
            "5 6:.5 7:.5 1' 5 | 4 3:.5 2:.5 3 6, | 2 3:.5 4:.5 5 7, | 1:4")
SELECT_A_CH = "1 3 2 4 1 4,6 57 1"
SELECT_B = ("6:1.5 5:.5 4 3 | 2:.5 3:.5 4:.5 5:.5 3:2 | 6:1.5 1':.5 7 6 | 5:.5 6:.5 7:.5 1':.5 2':2 | "
            "1':1.5 7:.5 6 5 | 4:.5 5:.5 6:.5 4:.5 3:2 | 2 4 3 2 | 5:2 5,:2")
SELECT_B_CH = "4 1 2 5 6 4,1 2 5"

D4, E4, F4, G4, A4, B4, C4 = 62, 64, 65, 67, 69, 71, 60
Bb3 = 58


def intro(chords, parts, drums=None, vel=0.9):
    return S(chords, parts=parts, drums=drums, vel=vel)


PIECES = [
    # ---- the main theme family ----
    Piece("title", D4, "major", 84, 4, acc=0.92, mood="wistful, opening; the main theme on the daegeum", seed=11, sections=[
        intro("1 4 1 5", ["arp@harp", "block@slowstrings"]),
        S(MAIN_A_CH, MAIN_A, "shakuhachi", ["arp@harp", "bass2@contrabass", "block@slowstrings"]),
        S(MAIN_B_CH, MAIN_B, "flute", ["arp@harp", "bass2@contrabass", "block@slowstrings"], counter="horn"),
        S(MAIN_A_CH, MAIN_A, "violin", ["pluck@koto", "bass2@contrabass", "block@strings"], counter="horn",
          harm=("flute", -2), variant="emb"),
        intro("4 5 1 1", ["arp@harp", "block@slowstrings"], vel=0.8),
    ]),
    Piece("mainmenu", G4, "major", 96, 4, mood="warm, welcoming; the main theme on gayageum and flute", seed=12, sections=[
        intro("1 4", ["pluck@koto", "bass2@acbass"], drums="light"),
        S(MAIN_A_CH, MAIN_A, "flute", ["pluck@koto", "bass2@acbass", "block@warmpad"], drums="light"),
        S(MAIN_B_CH, MAIN_B, "shakuhachi", ["arp@harp", "bass2@acbass", "block@warmpad"], drums="light"),
        S(MAIN_A_CH, MAIN_A, "kalimba", ["pluck@koto", "bass@acbass", "block@warmpad"], drums="janggu",
          counter="flute", variant="emb"),
        S(MAIN_B_CH, MAIN_B, "koto", ["arp@harp", "bass2@acbass", "block@strings"], drums="light", mel_oct=1),
        intro("4 5", ["pluck@koto", "bass2@acbass"], drums="light"),
    ]),
    Piece("credit", F4, "major", 76, 4, mood="grateful, warm; the main theme for strings and horn", seed=13, sections=[
        intro("1 6 4 5", ["arp@piano", "block@slowstrings"]),
        S(MAIN_A_CH, MAIN_A, "piano", ["block@slowstrings", "bass2@contrabass"], mel_oct=1),
        S(MAIN_B_CH, MAIN_B, "horn", ["arp@piano", "block@slowstrings", "bass2@contrabass"]),
        S(MAIN_A_CH, MAIN_A, "violin", ["arp@harp", "block@strings", "bass2@contrabass"], counter="horn"),
        S(MAIN_B_CH, MAIN_B, "flute", ["arp@harp", "block@strings", "bass2@contrabass"], harm=("clarinet", -2)),
    ]),
    Piece("chapter9", A4 - 12, "major", 108, 4, acc=0.92, mood="hopeful, the way home; the main theme in full", seed=19, sections=[
        intro("1 4 6 5", ["arp@piano", "bass@acbass"], drums="light"),
        S(MAIN_A_CH, MAIN_A, "flute", ["arp@piano", "bass@acbass", "block@strings"], drums="light"),
        S(MAIN_B_CH, MAIN_B, "violin", ["pluck@koto", "bass@acbass", "block@strings"], drums="janggu"),
        S(SPRING_A_CH, SPRING_A, "kalimba", ["arp@harp", "bass@acbass", "offbeat@piano"], drums="light"),
        S(MAIN_A_CH, MAIN_A, "shakuhachi", ["pluck@koto", "bass@acbass", "block@strings"], drums="janggu",
          counter="horn", variant="emb"),
        S(MAIN_B_CH, MAIN_B, "horn", ["arp@piano", "bass@acbass", "block@strings"], drums="groove",
          harm=("flute", -2)),
        intro("4 5", ["arp@piano", "bass@acbass"], drums="light"),
    ]),
    Piece("_Audio_Title_BGM", E4, "major", 80, 4, acc=0.92, mood="the title song, daegeum solo opening into strings", seed=31, sections=[
        intro("1 4", ["block@slowstrings"], vel=0.8),
        S(MAIN_A_CH, MAIN_A, "shakuhachi", ["block@slowstrings", "bass1@contrabass"]),
        S(MAIN_B_CH, MAIN_B, "shakuhachi", ["arp@harp", "block@slowstrings", "bass2@contrabass"]),
        S(MAIN_A_CH, MAIN_A, "violin", ["arp@harp", "block@strings", "bass2@contrabass"], counter="horn",
          variant="emb"),
        intro("4 5", ["arp@harp", "block@slowstrings"], vel=0.8),
    ]),
    Piece("_Audio_TitleInst_BGM", C4, "major", 72, 4, acc=0.8, mood="the main theme alone on the piano", seed=32, sections=[
        intro("1 4", ["arp@piano"]),
        S(MAIN_A_CH, MAIN_A, "piano", ["arp@piano"], mel_oct=1),
        S(MAIN_B_CH, MAIN_B, "piano", ["arp@piano"], mel_oct=1),
        S(MAIN_A_CH, MAIN_A, "piano", ["arp@piano", "block@warmpad"], mel_oct=1, variant="emb"),
        intro("4 5", ["arp@piano"], vel=0.8),
    ]),
    Piece("_Audio_main_final_1", C4, "major", 80, 4, acc=0.8, mood="grand finale; choir, horns and strings", seed=33, sections=[
        intro("1 4 1 5", ["arp@harp", "block@strings", "bass2@contrabass"], drums="heart"),
        S(MAIN_A_CH, MAIN_A, "horn", ["arp@harp", "block@strings", "bass2@contrabass"], drums="heart", mel_oct=1),
        S(MAIN_B_CH, MAIN_B, "violin", ["arp@harp", "block@choir", "bass2@contrabass"], counter="horn",
          drums="taiko"),
        S(MAIN_A_CH, MAIN_A, "trumpet", ["arp@harp", "block@strings", "block@choir", "bass2@contrabass"],
          harm=("horn", -2), drums="taiko", mel_oct=1),
        intro("4 5 1 1", ["arp@harp", "block@strings", "bass1@contrabass"], vel=0.8),
    ]),
    Piece("_Audio_main_light_ver", A4 - 12, "major", 100, 4, mood="light and playful; music box and pizzicato", seed=34, sections=[
        intro("1 4", ["box@musicbox", "stab@pizz"]),
        S(MAIN_A_CH, MAIN_A, "musicbox", ["stab@pizz", "bass2@pizz"], drums="brush", mel_oct=1),
        S(MAIN_B_CH, MAIN_B, "clarinet", ["box@musicbox", "bass2@pizz"], drums="brush", mel_oct=1),
        S(MAIN_A_CH, MAIN_A, "glock", ["pluck@koto", "bass2@pizz"], drums="light", variant="emb"),
        intro("4 5", ["box@musicbox", "stab@pizz"]),
    ]),
    Piece("_Audio_main_sad_ver", D4, "minor", 66, 4, acc=0.92, mood="sad; the main theme in a minor key, piano and cello", seed=35, sections=[
        intro("1 6", ["arp@piano"], vel=0.8),
        S(MAIN_A_MIN_CH, MAIN_A, "cello", ["arp@piano", "block@slowstrings"], mel_oct=1),
        S(MAIN_B_MIN_CH, MAIN_B, "piano", ["block@slowstrings", "bass1@contrabass"], mel_oct=1),
        S(MAIN_A_MIN_CH, MAIN_A, "shakuhachi", ["arp@piano", "block@slowstrings"], variant="emb"),
        intro("4 5", ["arp@piano"], vel=0.8),
    ]),
    # ---- the chapters ----
    Piece("chapter1", G4, "major", 104, 4, mood="early spring, curious first steps", seed=1, sections=[
        intro("1 4", ["offbeat@piano", "bass@acbass"], drums="light"),
        S(SPRING_A_CH, SPRING_A, "kalimba", ["offbeat@piano", "bass@acbass"], drums="light"),
        S(SPRING_B_CH, SPRING_B, "flute", ["arp@harp", "bass@acbass"], drums="light"),
        S(SPRING_A_CH, SPRING_A, "marimba", ["pluck@koto", "bass@acbass", "block@strings"], drums="janggu",
          mel_oct=1, variant="emb"),
        S(MAIN_A_CH, MAIN_A, "flute", ["arp@harp", "bass2@acbass"], drums="light", harm=("clarinet", -2)),
        S(SPRING_B_CH, SPRING_B, "koto", ["offbeat@piano", "bass@acbass"], drums="janggu", mel_oct=1),
        S(SPRING_A_CH, SPRING_A, "kalimba", ["offbeat@piano", "bass@acbass", "block@warmpad"], drums="light",
          counter="flute"),
    ]),
    Piece("chapter2", E4, "minor", 80, 4, acc=0.85, mood="spring rain; gentle, a little lonely", seed=2, sections=[
        intro("1 6", ["arp@piano"], drums="brush", vel=0.8),
        S(RAIN_A_CH, RAIN_A, "shakuhachi", ["arp@piano", "bass2@contrabass"], drums="brush"),
        S(RAIN_B_CH, RAIN_B, "piano", ["block@slowstrings", "bass2@contrabass"], drums="brush", mel_oct=1),
        S(RAIN_A_CH, RAIN_A, "koto", ["arp@harp", "block@slowstrings", "bass2@contrabass"], drums="brush",
          mel_oct=1, variant="emb"),
        S(RAIN_B_CH, RAIN_B, "shakuhachi", ["arp@piano", "bass2@contrabass"], counter="cello", drums="brush"),
        intro("4 5", ["arp@piano"], drums="brush", vel=0.8),
    ]),
    Piece("chapter3", D4, "major", 120, 4, acc=0.88, mood="early summer garden; bright and quick", seed=3, sections=[
        intro("1 5", ["stab@marimba", "bass@fingerbass"], drums="groove"),
        S(SUMMER_A_CH, SUMMER_A, "fiddle", ["offbeat@marimba", "bass@fingerbass"], drums="groove"),
        S(SUMMER_B_CH, SUMMER_B, "marimba", ["pluck@koto", "bass@fingerbass"], drums="janggu", mel_oct=1),
        S(SUMMER_A_CH, SUMMER_A, "flute", ["offbeat@marimba", "bass@fingerbass", "block@strings"],
          drums="groove", harm=("fiddle", -2)),
        S(SUMMER_B_CH, SUMMER_B, "fiddle", ["arp@harp", "bass@fingerbass"], drums="janggu", variant="emb"),
        S(SPRING_B_CH, SPRING_B, "marimba", ["pluck@koto", "bass@fingerbass"], drums="light", mel_oct=1),
        S(SUMMER_A_CH, SUMMER_A, "fiddle", ["offbeat@marimba", "bass@fingerbass"], drums="groove",
          counter="horn"),
    ]),
    Piece("chapter4", F4, "major", 76, 4, swing=True, acc=0.92, mood="blossoms; a swaying gutgeori beat under the gayageum", seed=4,
          sections=[
        intro("1 4", ["pluck12@koto", "bass12@acbass"], drums="gutgeori"),
        S(BLOSSOM_A_CH, BLOSSOM_A, "koto", ["pluck12@harp", "bass12@acbass"], drums="gutgeori", mel_oct=1),
        S(BLOSSOM_B_CH, BLOSSOM_B, "shakuhachi", ["pluck12@koto", "bass12@acbass", "block@warmpad"],
          drums="gutgeori"),
        S(BLOSSOM_A_CH, BLOSSOM_A, "fiddle", ["pluck12@koto", "bass12@acbass", "block@strings"],
          drums="gutgeori"),
        S(BLOSSOM_B_CH, BLOSSOM_B, "koto", ["pluck12@harp", "bass12@acbass"], drums="gutgeori", mel_oct=1,
          counter="shakuhachi"),
        intro("4 5", ["pluck12@koto", "bass12@acbass"], drums="gutgeori"),
    ]),
    Piece("chapter5", A4 - 12, "major", 138, 3, mood="petals on the wind; a waltz", seed=5, sections=[
        intro("1 5 1 5", ["waltz@harp", "bass3@pizz"], drums="waltz"),
        S(PETAL_A_CH, PETAL_A, "flute", ["waltz@harp", "bass3@pizz"], drums="waltz"),
        S(PETAL_B_CH, PETAL_B, "clarinet", ["arp3@harp", "bass3@pizz", "block3@strings"], drums="waltzjang",
          mel_oct=1),
        S(PETAL_A_CH, PETAL_A, "koto", ["waltz@pizz", "bass3@pizz", "block3@strings"], drums="waltzjang",
          mel_oct=1),
        S(PETAL_B_CH, PETAL_B, "flute", ["waltz@harp", "bass3@pizz"], drums="waltz", counter="horn"),
        S(PETAL_A_CH, PETAL_A, "violin", ["arp3@harp", "bass3@pizz"], drums="waltz", harm=("flute", -2)),
    ]),
    Piece("chapter6", E4, "major", 76, 4, acc=0.78, mood="snow; still, a music box in the cold", seed=6, sections=[
        intro("1 4", ["box@celesta", "block@halopad"]),
        S(SNOW_A_CH, SNOW_A, "musicbox", ["block@halopad", "bass1@contrabass"], mel_oct=1),
        S(SNOW_B_CH, SNOW_B, "celesta", ["arp@harp", "block@halopad"]),
        S(SNOW_A_CH, SNOW_A, "flute", ["box@celesta", "block@slowstrings", "bass1@contrabass"], variant="emb"),
        S(SNOW_B_CH, SNOW_B, "piano", ["box@musicbox", "block@slowstrings"], mel_oct=1, counter="oohs"),
        intro("4 5s", ["box@celesta", "block@halopad"], vel=0.8),
    ]),
    Piece("chapter7", A4 - 12, "dorian", 96, 4, mood="autumn moon; sly and plucked, a little uneasy", seed=7, sections=[
        intro("1 7", ["stab@pizz", "walk@contrabass"], drums="janggu"),
        S(NIGHT_A_CH, NIGHT_A, "fiddle", ["stab@pizz", "walk@contrabass"], drums="janggu"),
        S(NIGHT_B_CH, NIGHT_B, "clarinet", ["pluck@koto", "walk@contrabass"], drums="light", mel_oct=1),
        S(NIGHT_A_CH, NIGHT_A, "koto", ["stab@pizz", "walk@contrabass", "block@strings"], drums="janggu",
          mel_oct=1, variant="emb"),
        S(NIGHT_B_CH, NIGHT_B, "fiddle", ["pluck@koto", "walk@contrabass"], drums="janggu", counter="bassoon"),
        S(NIGHT_A_CH, NIGHT_A, "shakuhachi", ["stab@pizz", "walk@contrabass"], drums="light"),
    ]),
    Piece("chapter8", D4, "harmonic", 80, 4, acc=0.92, mood="dark; low strings, drums and a choir", seed=8, reverb=80, sections=[
        intro("1 1 6 5", ["bass1@contrabass", "block@choir"], drums="heart"),
        S(DARK_A_CH, DARK_A, "cello", ["block@choir", "bass1@contrabass", "roll@timpani"], drums="heart"),
        S(DARK_B_CH, DARK_B, "shakuhachi", ["block@slowstrings", "bass1@contrabass"], drums="taiko"),
        S(DARK_A_CH, DARK_A, "violin", ["arp@harp", "block@slowstrings", "bass1@contrabass", "roll@timpani"],
          drums="taiko", harm=("cello", -2)),
        S(DARK_B_CH, DARK_B, "cello", ["block@choir", "bass1@contrabass"], drums="heart", counter="horn"),
        intro("1 5", ["bass1@contrabass", "block@choir", "roll@timpani"], drums="heart"),
    ]),
    # ---- selects, bonus and the endless board ----
    Piece("selectChapter", C4, "major", 96, 4, mood="turning the pages; pleasant and unhurried", seed=20, sections=[
        intro("1 4", ["arp@harp"], drums="brush"),
        S(SELECT_A_CH, SELECT_A, "celesta", ["arp@harp", "bass2@acbass"], drums="brush"),
        S(SELECT_B_CH, SELECT_B, "flute", ["arp@harp", "bass2@acbass", "block@warmpad"], drums="brush"),
        S(SELECT_A_CH, SELECT_A, "koto", ["arp@harp", "bass2@acbass"], drums="light", mel_oct=1, variant="emb"),
        S(SELECT_B_CH, SELECT_B, "clarinet", ["arp@harp", "bass2@acbass"], drums="brush", counter="celesta",
          mel_oct=1),
    ]),
    Piece("_Audio_StageSelect_BGM", F4, "major", 92, 4, mood="stage select in the story; gayageum and flute", seed=40, sections=[
        intro("1 4", ["pluck@koto"], drums="light"),
        S(SELECT_A_CH, SELECT_A, "flute", ["pluck@koto", "bass2@acbass"], drums="light"),
        S(SELECT_B_CH, SELECT_B, "koto", ["arp@harp", "bass2@acbass"], drums="janggu", mel_oct=1),
        S(SELECT_A_CH, SELECT_A, "shakuhachi", ["pluck@koto", "bass2@acbass", "block@strings"], drums="light",
          variant="emb"),
        S(SELECT_B_CH, SELECT_B, "marimba", ["pluck@koto", "bass2@acbass"], drums="janggu", mel_oct=1),
    ]),
    Piece("selectBonus", E4, "dorian", 108, 4, mood="side stories; the fox's sly tune", seed=21, sections=[
        intro("1 4", ["stab@pizz", "walk@acbass"], drums="light"),
        S(FOX_A_CH, FOX_A, "clarinet", ["stab@pizz", "walk@acbass"], drums="light"),
        S(FOX_B_CH, FOX_B, "pizz", ["pluck@koto", "walk@acbass"], drums="janggu", mel_oct=1),
        S(FOX_A_CH, FOX_A, "bassoon", ["stab@pizz", "walk@acbass"], drums="light", mel_oct=1),
        S(FOX_B_CH, FOX_B, "fiddle", ["pluck@koto", "walk@acbass"], drums="janggu"),
    ]),
    Piece("_Audio_funny_daram_pelmora", G4, "dorian", 120, 4, mood="funny; a squirrel's scamper on bassoon and pizzicato",
          seed=41, sections=[
        intro("1 7", ["stab@pizz", "walk@acbass"], drums="clock"),
        S(FOX_A_CH, FOX_A, "bassoon", ["stab@pizz", "walk@acbass"], drums="clock", mel_oct=1),
        S(FOX_B_CH, FOX_B, "xylophone", ["offbeat@pizz", "walk@acbass"], drums="clock"),
        S(FOX_A_CH, FOX_A, "piccolo", ["stab@pizz", "walk@acbass"], drums="groove", harm=("bassoon", -2)),
        S(FOX_B_CH, FOX_B, "clarinet", ["offbeat@pizz", "walk@acbass"], drums="clock", variant="emb"),
    ]),
    Piece("Bonus", Bb3 + 12, "major", 110, 4, mood="bonus boards; a bright riff on marimba", seed=22, sections=[
        intro("1 5", ["offbeat@marimba", "bass@fingerbass"], drums="groove"),
        S(PUZZLE_A_CH, PUZZLE_A, "marimba", ["offbeat@piano", "bass@fingerbass"], drums="groove"),
        S(PUZZLE_B_CH, PUZZLE_B, "flute", ["pluck@koto", "bass@fingerbass"], drums="janggu"),
        S(PUZZLE_A_CH, PUZZLE_A, "kalimba", ["offbeat@marimba", "bass@fingerbass", "block@strings"],
          drums="groove", variant="emb"),
        S(FOX_A_CH.replace("7", "5"), FOX_A, "clarinet", ["stab@pizz", "bass@fingerbass"], drums="light"),
        S(PUZZLE_B_CH, PUZZLE_B, "vibes", ["pluck@koto", "bass@fingerbass"], drums="janggu", mel_oct=1,
          counter="flute"),
        S(PUZZLE_A_CH, PUZZLE_A, "marimba", ["offbeat@piano", "bass@fingerbass"], drums="groove",
          harm=("kalimba", -2)),
    ]),
    Piece("infinityMode", C4, "minor", 126, 4, acc=0.78, mood="the endless board; driving, against the clock", seed=23, sections=[
        intro("1 1 6 7", ["offbeat@marimba", "bass@fingerbass"], drums="drive"),
        S(PUZZLE_A_CH.replace("4,5", "4,7"), PUZZLE_A, "fiddle", ["offbeat@marimba", "bass@fingerbass"], drums="drive"),
        S("6 7 1,4 6 4 2 1 5", PUZZLE_B, "koto", ["arp@harp", "bass@fingerbass", "block@strings"], drums="drive", mel_oct=1),
        S(PUZZLE_A_CH.replace("4,5", "4,7"), PUZZLE_A, "xylophone", ["offbeat@marimba", "bass@fingerbass"], drums="janggu",
          variant="emb"),
        S(DARK_A_CH, DARK_A, "shakuhachi", ["arp@harp", "bass@fingerbass"], drums="drive", mel_oct=0),
        S("6 7 1,4 6 4 2 1 5", PUZZLE_B, "fiddle", ["offbeat@marimba", "bass@fingerbass", "block@strings"],
          drums="drive", harm=("koto", -2)),
    ]),
    Piece("_Audio_GamePlay_BGM", G4, "major", 104, 4, acc=0.85, mood="story board music; the riff on gayageum", seed=42, sections=[
        intro("1 5", ["pluck@koto", "bass@acbass"], drums="janggu"),
        S(PUZZLE_A_CH, PUZZLE_A, "koto", ["arp@harp", "bass@acbass"], drums="janggu", mel_oct=1),
        S(PUZZLE_B_CH, PUZZLE_B, "shakuhachi", ["pluck@koto", "bass@acbass"], drums="light"),
        S(SPRING_A_CH, SPRING_A, "kalimba", ["pluck@koto", "bass@acbass"], drums="janggu"),
        S(PUZZLE_A_CH, PUZZLE_A, "marimba", ["arp@harp", "bass@acbass", "block@strings"], drums="janggu",
          variant="emb", mel_oct=1),
    ]),
    Piece("_Audio_gameplay2", D4, "major", 112, 4, mood="story board music, second tune; quick vibes and flute", seed=43, sections=[
        intro("1 5", ["offbeat@vibes", "bass@fingerbass"], drums="groove"),
        S(SUMMER_A_CH, SUMMER_A, "vibes", ["offbeat@piano", "bass@fingerbass"], drums="groove", mel_oct=1),
        S(PUZZLE_B_CH, PUZZLE_B, "flute", ["pluck@koto", "bass@fingerbass"], drums="light"),
        S(SUMMER_B_CH, SUMMER_B, "marimba", ["offbeat@vibes", "bass@fingerbass", "block@strings"],
          drums="groove", mel_oct=1),
        S(PUZZLE_A_CH, PUZZLE_A, "flute", ["pluck@koto", "bass@fingerbass"], drums="janggu", variant="emb"),
    ]),
    Piece("_Audio_last_puzzle_pelmora", B4 - 12, "harmonic", 92, 4, acc=0.85, mood="the last puzzle; tense, building drums", seed=44,
          reverb=76, sections=[
        intro("1 6 4 5", ["arp@harp", "bass@contrabass"], drums="taiko"),
        S(DARK_A_CH, DARK_A, "violin", ["arp@harp", "bass@contrabass", "block@strings"], drums="taiko"),
        S(DARK_B_CH, DARK_B, "horn", ["arp@harp", "bass@contrabass", "roll@timpani"], drums="drive"),
        S(DARK_A_CH, DARK_A, "shakuhachi", ["pluck@koto", "bass@contrabass", "block@choir"], drums="taiko",
          harm=("violin", -2)),
        S(DARK_B_CH, DARK_B, "violin", ["arp@harp", "bass@contrabass", "block@strings", "roll@timpani"],
          drums="drive", counter="horn"),
    ]),
    # ---- the block-slide chapters ----
    Piece("DLC1", F4, "major", 100, 4, mood="block-slide 1; clockwork on kalimba", seed=24, sections=[
        intro("1 5", ["offbeat@marimba", "bass@acbass"], drums="clock"),
        S(CLOCK_A_CH, CLOCK_A, "kalimba", ["offbeat@marimba", "bass@acbass"], drums="clock"),
        S(CLOCK_B_CH, CLOCK_B, "clarinet", ["arp@harp", "bass@acbass"], drums="clock"),
        S(CLOCK_A_CH, CLOCK_A, "marimba", ["pluck@koto", "bass@acbass", "block@warmpad"], drums="clock",
          mel_oct=1, variant="emb"),
        S(CLOCK_B_CH, CLOCK_B, "flute", ["offbeat@marimba", "bass@acbass"], drums="light", counter="clarinet"),
        S(CLOCK_A_CH, CLOCK_A, "kalimba", ["offbeat@marimba", "bass@acbass"], drums="clock", harm=("vibes", -2)),
    ]),
    Piece("DLC2", A4 - 12, "minor", 104, 4, mood="block-slide 2; pizzicato and clarinet, a minor puzzle", seed=25, sections=[
        intro("1 5", ["stab@pizz", "walk@contrabass"], drums="clock"),
        S("1 57 1 57,1 4 6 5 1", CLOCK_A, "clarinet", ["stab@pizz", "walk@contrabass"], drums="clock"),
        S("1 6 4 4 1 6 5 5", CLOCK_B, "pizz", ["arp@harp", "walk@contrabass"], drums="light", mel_oct=1),
        S("1 57 1 57,1 4 6 5 1", CLOCK_A, "koto", ["stab@pizz", "walk@contrabass", "block@strings"],
          drums="janggu", mel_oct=1, variant="emb"),
        S("1 6 4 4 1 6 5 5", CLOCK_B, "clarinet", ["stab@pizz", "walk@contrabass"], drums="clock",
          counter="bassoon"),
    ]),
    Piece("DLC3", D4, "mixolydian", 112, 4, acc=0.85, mood="block-slide 3 and 4; vibes, bass and janggu", seed=26, sections=[
        intro("1 b7", ["offbeat@vibes", "bass@fingerbass"], drums="janggu"),
        S("1 5 1 57,1 4 2 b7 1", CLOCK_A, "vibes", ["offbeat@piano", "bass@fingerbass"], drums="janggu", mel_oct=1),
        S("1 6 4 2 1 4 b7 5", CLOCK_B, "fiddle", ["pluck@koto", "bass@fingerbass"], drums="groove"),
        S("1 5 1 57,1 4 2 b7 1", CLOCK_A, "marimba", ["offbeat@vibes", "bass@fingerbass", "block@strings"],
          drums="groove", mel_oct=1, variant="emb"),
        S("1 6 4 2 1 4 b7 5", CLOCK_B, "shakuhachi", ["pluck@koto", "bass@fingerbass"], drums="janggu"),
        S("1 5 1 57,1 4 2 b7 1", CLOCK_A, "vibes", ["offbeat@piano", "bass@fingerbass"], drums="groove",
          harm=("marimba", -2), mel_oct=1),
    ]),
    Piece("_Audio_dlc_gameplay", C4, "major", 100, 4, acc=0.85, mood="block-slide stories; the clockwork tune on gayageum", seed=45,
          sections=[
        intro("1 5", ["pluck@koto", "bass@acbass"], drums="clock"),
        S(CLOCK_A_CH, CLOCK_A, "koto", ["arp@harp", "bass@acbass"], drums="clock", mel_oct=1),
        S(CLOCK_B_CH, CLOCK_B, "kalimba", ["pluck@koto", "bass@acbass"], drums="janggu"),
        S(CLOCK_A_CH, CLOCK_A, "flute", ["pluck@koto", "bass@acbass", "block@warmpad"], drums="clock",
          variant="emb"),
        S(CLOCK_B_CH, CLOCK_B, "marimba", ["arp@harp", "bass@acbass"], drums="janggu", mel_oct=1),
    ]),
]

# slot name -> where it plays, for the manifest
SLOTS = {
    "title": 'SoundDataBase.title: scene "01.Title"',
    "mainmenu": 'SoundDataBase.mainmenu: scene "02.MainMenu", and after the credits close',
    "credit": "SoundDataBase.credit: while the credits are open",
    "selectChapter": 'SoundDataBase.selectChapter: scenes "04.SelectChapter" and "09.DLCSelectChapter"',
    "selectBonus": 'SoundDataBase.selectBonus: scene "10.SelectBonus"',
    "Bonus": "SoundDataBase.Bonus: boards of all bonus stages",
    "DLC1": "SoundDataBase.DLC1: block-slide chapter 1 boards",
    "DLC2": "SoundDataBase.DLC2: block-slide chapter 2 boards",
    "DLC3": "SoundDataBase.DLC3: block-slide chapter 3 and 4 boards",
    "infinityMode": "SoundDataBase.infinityMode: board of stage C9S9",
}
for _n in range(1, 10):
    SLOTS[f"chapter{_n}"] = f"SoundDataBase.chapter{_n}: boards of story chapter {_n}" + (
        " (C9S9 excepted)" if _n == 9 else "")
for _p in PIECES:
    if _p.name.startswith("_Audio_"):
        SLOTS[_p.name] = f"SoundDataBase.{_p.name}: story music, list {_p.name[len('_Audio_'):]}"

LOOPING = set(SLOTS)  # every piece loops: the music sources repeat their clip
