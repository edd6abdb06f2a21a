/*
 * Turns finished solve reports into numbered text for one file or a JSON array for a whole run.
 * Both forms test the status string, so its spelling decides which parts appear, and both share
 * the three-decimal seconds format. The JSON is joined by hand, so each free-form string must pass
 * through json_string before it is added.
 */
#include "solve_report.h"

#include <cstdio>

namespace tisa::solve {

namespace {

std::string json_string(const std::string& s) {
  std::string out = "\"";
  // Reading bytes as unsigned keeps those from 0x80 up out of the control-character branch, so
  // UTF-8 text passes through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", s);
  return buf;
}

std::string one_json(const SolveReport& r) {
  std::string o = "{\"file\": " + json_string(r.file) + ", \"kind\": " + json_string(r.kind) +
                  ", \"status\": " + json_string(r.status);
  // Length is left out unless the stage was solved, so a solution of 0 moves can be told from no
  // solution.
  if (r.status == "solvable") o += ", \"length\": " + std::to_string(r.moves.size());
  o += ", \"moves\": [";
  for (std::size_t i = 0; i < r.moves.size(); ++i)
    o += (i ? ", " : "") + json_string(r.moves[i]);
  o += "], \"explored\": " + std::to_string(r.stats.explored) +
       ", \"stored\": " + std::to_string(r.stats.stored) + ", \"seconds\": " + seconds(r.stats.seconds);
  if (r.start3 >= 0)
    o += ", \"start3\": " + std::to_string(r.start3) + ", \"start2\": " + std::to_string(r.start2);
  if (!r.error.empty()) o += ", \"error\": " + json_string(r.error);
  return o + "}";
}

}  // namespace

std::string to_text(const SolveReport& r) {
  if (r.status == "unreadable") return r.error + "\n";
  std::string t = r.file + ": " + r.status;
  if (r.status == "solvable") t += " in " + std::to_string(r.moves.size()) + " moves";
  if (r.status == "unknown") t += ": " + r.error;
  t += " (" + r.kind + ", " + std::to_string(r.stats.explored) + " states explored, " +
       seconds(r.stats.seconds) + " s)\n";
  for (std::size_t i = 0; i < r.moves.size(); ++i)
    t += "  " + std::to_string(i + 1) + ". " + r.moves[i] + "\n";
  return t;
}

std::string to_json(const std::vector<SolveReport>& reports) {
  std::string out = "[\n";
  // The last report gets no comma, as JSON forbids a trailing one; an empty list gives "[" and "]"
  // on separate lines.
  for (std::size_t i = 0; i < reports.size(); ++i)
    out += "  " + one_json(reports[i]) + (i + 1 < reports.size() ? ",\n" : "\n");
  return out + "]\n";
}

}  // namespace tisa::solve
