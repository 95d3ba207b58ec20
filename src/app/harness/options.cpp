/*
 * Turns the command line into an Options value and builds the texts that describe it. One table
 * holds each flag's name, argument, help and setter; the parser, the help text and the manual page
 * all walk it, so a new entry reaches all three. Parsing applies the flags from left to right,
 * then turns down combinations that do not go together. The first error ends it with a message,
 * and what earlier flags set stays in the output.
 */
#include "app/harness/options.h"

#include <charconv>
#include <cstdio>
#include <functional>

namespace app {

namespace {

// The whole string has to be the number. from_chars skips no blanks and takes no plus sign, so "
// 5" and "+5" fail; "12x" fails because the end is not reached, and a number too large for long
// long fails through ec.
bool parseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Both ends belong to the range. The number is stored before it is compared, so `out` can hold a
// rejected value and means something only when this returns true.
bool parseRange(const std::string& s, long long lo, long long hi, long long& out) {
  return parseInt(s, out) && out >= lo && out <= hi;
}

bool parseFrameTarget(const std::string& s, FrameTarget& out) {
  auto at = s.rfind('@');
  out.file = s.substr(0, at);
  out.frame = -1;
  if (at != std::string::npos && !parseRange(s.substr(at + 1), 1, 1LL << 40, out.frame)) {
    return false;
  }
  return !out.file.empty();
}

// One command line option. The table's entries are filled in by position, so the order of these
// fields matters, and a new one belongs at the end with a default.
struct Flag {
  const char* name;
  const char* arg;  // null for a switch
  const char* help;
  // Stores the value and returns false to refuse it. Many setters return the assignment itself,
  // which is true because they assign true; one that stores false has to negate it, as
  // --no-pause-on-focus-loss does. A switch is handed an empty string.
  std::function<bool(Options&, const std::string&)> apply;
  // The values it takes, for the message about a bad one; null: the argument's name says.
  const char* accepts = nullptr;
};

// Built on the first call and kept until the program ends, so a pointer to an entry stays valid.
// The order here is the order in the help and the manual page.
const std::vector<Flag>& flags() {
  static const std::vector<Flag> table = {
      {"--data", "DIR", "read the game's data from DIR instead of the built pack",
       [](Options& o, const std::string& v) { return o.dataDir = v, true; }},
      {"--save-dir", "DIR", "keep the save file and achievements in DIR",
       [](Options& o, const std::string& v) { return o.saveDir = v, true; }},
      {"--scale", "N", "show the design area at N times its size (1 to 8); default: fit",
       [](Options& o, const std::string& v) {
         long long n;
         return parseRange(v, 1, 8, n) ? (o.scale = int(n), true) : false;
       },
       "a whole number from 1 to 8"},
      {"--fullscreen", nullptr, "fill the screen (F11 or Alt+Enter toggles it while playing)",
       [](Options& o, const std::string&) { return o.fullscreen = true; }},
      {"--scale-mode", "MODE",
       "fit: as large as fits; integer: the game screen at whole multiples only (sharp)",
       [](Options& o, const std::string& v) {
         if (v != "fit" && v != "integer") return false;
         o.integerScale = v == "integer";
         // An integerScale of false cannot tell "fit" asked for from no flag at all. This mark
         // can, which matters because the settings file may only fill in what the command line
         // left unsaid.
         return o.scaleModeSet = true;
       },
       "fit or integer"},
      {"--reduce-flashes", nullptr,
       "soften the full-screen white and red flashes to a short dim tint",
       [](Options& o, const std::string&) { return o.reduceFlashes = true; }},
      {"--no-pause-on-focus-loss", nullptr, "keep playing while another window has the focus",
       [](Options& o, const std::string&) { return !(o.pauseOnFocusLoss = false); }},
      {"--pad", "MODE", "on-screen pad: show, hide, or auto (shown once touch or mouse is used)",
       [](Options& o, const std::string& v) {
         if (v != "show" && v != "hide" && v != "auto") return false;
         o.pad = v;
         return true;
       },
       "show, hide or auto"},
      {"--headless", nullptr, "no window and no sound device, as fast as possible",
       [](Options& o, const std::string&) { return o.headless = true; }},
      {"--frames", "N", "stop after N frames",
       [](Options& o, const std::string& v) { return parseRange(v, 0, 1LL << 40, o.frames); },
       "a whole number of frames, 0 or more"},
      {"--frame-times", "FILE",
       "write each frame's time and present, the start-up and the floor's frames to FILE "
       "(vantor-bench)",
       [](Options& o, const std::string& v) { return o.frameTimes = v, true; }},
      {"--seed", "N", "seed of the random source (default: the clock)",
       [](Options& o, const std::string& v) {
         long long n;
         // The top of the range is the largest 32-bit value, so the cast below loses nothing.
         // seedSet is kept apart because 0 is a seed like any other.
         if (!parseRange(v, 0, 0xFFFFFFFFLL, n)) return false;
         o.seed = unsigned(n);
         return o.seedSet = true;
       },
       "a whole number from 0 to 4294967295"},
      {"--input", "FILE", "play the timed input script FILE",
       [](Options& o, const std::string& v) { return o.inputFile = v, true; }},
      {"--verify", nullptr, "with --input: stop with status 3 at the first hash that differs",
       [](Options& o, const std::string&) { return o.verify = true; }},
      {"--record", "FILE", "write live input, the save it starts from and state hashes to FILE",
       [](Options& o, const std::string& v) { return o.recordFile = v, true; }},
      {"--screenshot", "FILE[@FRAME]", "save the whole design area as PNG (last frame default)",
       [](Options& o, const std::string& v) {
         // Parsed into a local first, so a bad value adds nothing to the list. The flag may be
         // repeated, and each use adds one more target.
         FrameTarget t;
         return parseFrameTarget(v, t) ? (o.screenshots.push_back(t), true) : false;
       },
       "FILE or FILE@FRAME, FRAME 1 or more"},
      {"--screen-shot", "FILE[@FRAME]", "save the 240 x 240 game screen as PNG",
       [](Options& o, const std::string& v) {
         FrameTarget t;
         return parseFrameTarget(v, t) ? (o.screenShots.push_back(t), true) : false;
       },
       "FILE or FILE@FRAME, FRAME 1 or more"},
      {"--dump-state", "FILE[@FRAME]", "write the game record as JSON",
       [](Options& o, const std::string& v) {
         FrameTarget t;
         return parseFrameTarget(v, t) ? (o.dumps.push_back(t), true) : false;
       },
       "FILE or FILE@FRAME, FRAME 1 or more"},
      {"--device-screen", "WxH", "pretend the screen is W x H pixels for the display fit",
       [](Options& o, const std::string& v) {
         // "1920x1080" splits at its first 'x' into 1920 and 1080. In "1920x1080x2" the second
         // part is "1080x2", which parseInt refuses.
         auto x = v.find('x');
         long long w, h;
         if (x == std::string::npos || !parseRange(v.substr(0, x), 1, 100000, w) ||
             !parseRange(v.substr(x + 1), 1, 100000, h)) {
           return false;
         }
         o.deviceScreen = {float(w), float(h)};
         return o.deviceScreenSet = true;
       },
       "WxH, each from 1 to 100000"},
      {"--print-fit", nullptr, "print the design resolution for the screen and exit",
       [](Options& o, const std::string&) { return o.printFit = true; }},
      {"--warp", "STAGE[:MAP]", "start STAGE (and MAP) in game file A, as its stage select does",
       [](Options& o, const std::string& v) {
         auto colon = v.find(':');
         // A map of -1 means that none was named, which the check for --at relies on. "3:12" gives
         // stage 3 and map 12, "3" gives stage 3 and map -1, and "3:" fails because an empty
         // string is no number.
         long long stage, map = -1;
         if (!parseRange(v.substr(0, colon), 0, 255, stage)) return false;
         if (colon != std::string::npos && !parseRange(v.substr(colon + 1), 0, 4095, map)) {
           return false;
         }
         o.warpStage = int(stage);
         o.warpMap = int(map);
         return o.warpSet = true;
       },
       "STAGE from 0 to 255, or STAGE:MAP with MAP from 0 to 4095"},
      {"--at", "X,Y", "with --warp STAGE:MAP: the player beams down at world position X,Y",
       [](Options& o, const std::string& v) {
         auto comma = v.find(',');
         long long x, y;
         if (comma == std::string::npos || !parseRange(v.substr(0, comma), 0, 4095, x) ||
             !parseRange(v.substr(comma + 1), 0, 4095, y)) {
           return false;
         }
         o.atX = int(x);
         o.atY = int(y);
         return o.atSet = true;
       },
       "X,Y, each from 0 to 4095"},
      {"--watch", nullptr,
       "rebuild and reload what changes in the sources and the data folder while playing",
       [](Options& o, const std::string&) { return o.watch = true; }},
      {"--content", "DIR",
       "with --watch: the sources to rebuild the data folder from (default: the built pack's)",
       [](Options& o, const std::string& v) { return o.contentDir = v, true; }},
      {"--print-keys", nullptr, "print a commented keys.cfg of the keys in force and exit",
       [](Options& o, const std::string&) { return o.printKeys = true; }},
      {"--print-man", nullptr, "print the manual page (roff) and exit",
       [](Options& o, const std::string&) { return o.printMan = true; }},
      {"--validate-data", nullptr, "check the data folder, print every problem, and exit",
       [](Options& o, const std::string&) { return o.validateData = true; }},
      {"--help", nullptr, "show this help and exit",
       [](Options& o, const std::string&) { return o.help = true; }},
      {"--version", nullptr, "show the version and exit",
       [](Options& o, const std::string&) { return o.version = true; }},
  };
  return table;
}

}  // namespace

// `args` must come without the program's name, since a word that is neither a flag nor a flag's
// value is an error. `out` is changed in place: a repeated flag overwrites its earlier value,
// except for the capture and dump lists, which grow. Flags such as --help are only noted here, and
// acting on them is left to the caller.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    // Only the first '=' splits, so "--data=a=b" has the value "a=b". inlineValue remembers that
    // an '=' was there even when nothing follows it: "--seed=" is then refused as a bad value and
    // does not take the next word.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const Flag* flag = nullptr;
    for (const Flag& f : flags()) {
      if (name == f.name) flag = &f;
    }
    if (flag == nullptr) {
      error = "unknown option '" + args[i] + "' (see --help)";
      return false;
    }
    if (flag->arg != nullptr && !inlineValue) {
      if (i + 1 >= args.size()) {
        error = std::string(flag->name) + " needs a value: " + flag->arg;
        return false;
      }
      // Stepping `i` here keeps the loop from reading the value as a flag of its own. The word is
      // taken whatever it looks like, so a value may begin with dashes.
      value = args[++i];
    } else if (flag->arg == nullptr && inlineValue) {
      error = std::string(flag->name) + " takes no value";
      return false;
    }
    // For "--scale 9" the message ends in "(expected a whole number from 1 to 8)"; a flag without
    // `accepts` shows its argument's name there.
    if (!flag->apply(out, value)) {
      error = "bad value '" + value + "' for " + flag->name + " (expected " +
              (flag->accepts != nullptr ? flag->accepts : flag->arg) + ")";
      return false;
    }
  }
  // These checks wait until all the words are read, so the flags of a pair may come in either
  // order.
  if (out.verify && out.inputFile.empty()) {
    error = "--verify needs --input FILE";
    return false;
  }
  // The position needs a map to lie in, so "--warp 3", which leaves the map at -1, is not enough.
  if (out.atSet && (!out.warpSet || out.warpMap < 0)) {
    error = "--at needs --warp STAGE:MAP";
    return false;
  }
  if (!out.contentDir.empty() && !out.watch) {
    error = "--content needs --watch";
    return false;
  }
  // A reload changes play in a way no recording can repeat.
  if (out.watch && (out.verify || !out.recordFile.empty())) {
    error = "--watch cannot be used with --record or --verify";
    return false;
  }
  // The flag takes only 1 to 8, so a scale above 0 stands for one that was asked for.
  if (out.scale > 0 && out.fullscreen) {
    error = "--scale and --fullscreen cannot be used together";
    return false;
  }
  return true;
}

std::string helpText() {
  std::string text =
      "usage: vantor [options]\n"
      "Plays Vantor. With no options it opens a window and plays the built data pack.\n\n"
      "options:\n";
  for (const Flag& f : flags()) {
    std::string left = std::string("  ") + f.name + (f.arg ? std::string(" ") + f.arg : "");
    // "  --scale N" is 11 characters and gets 17 blanks. The widest entry, --screen-shot with its
    // argument, fills the 28 exactly; a longer one would push its own help text out of the column.
    if (left.size() < 28) left.resize(28, ' ');
    text += left + " " + f.help + "\n";
  }
  // From here on the text is written by hand: a change to the keys, the settings or the
  // environment has to be made here too, and for what the manual page repeats, there as well.
  text +=
      "\nkeys (change them in $XDG_CONFIG_HOME/vantor/keys.cfg; --print-keys writes one):\n"
      "  arrows or W A S D   move          Z or K   jump\n"
      "  X or J              shot          C or L   SWITCH (next weapon)\n"
      "  down + jump         slide\n"
      "  Enter               WEAPONS (the weapon screen) / OK\n"
      "  Backspace           MENU (the options in play) / BACK\n"
      "  Escape              the device's back key\n"
      "  controller: d-pad or left stick, A jump, down + A slide, B or X shot,\n"
      "              Y SWITCH, Start WEAPONS / OK, Back MENU / BACK\n"
      "  mouse button 1 or touch: the on-screen pad\n"
      "  F11 or Alt+Enter    fullscreen    F12      screenshot (to $XDG_PICTURES_DIR/vantor,\n"
      "                                             else $XDG_DATA_HOME/vantor/screenshots)\n"
      "\nshot, as a new save sets it on the OPTION screen (ATTACK AUTO, AUTO CHARGE ON): hold it "
      "to\n"
      "  fire again and again; let go and the Arm Cannon charges by itself, and the next\n"
      "  press fires the charge. ATTACK MANUAL fires once a press; with AUTO CHARGE OFF and\n"
      "  ATTACK MANUAL, hold shot to charge and let go to fire. OPTION > CONTROLS shows\n"
      "  the keys and the shot as set; SPEED HIGH there plays at 20 frames a second.\n"
      "\nsettings: the window, fullscreen, scale mode and reduced flashes are kept in\n"
      "  $XDG_CONFIG_HOME/vantor/settings.cfg; options given here win and are not kept\n"
      "\nenvironment: VANTOR_DATA (data folder), XDG_DATA_HOME (saves)\n";
  return text;
}

namespace {

// Roff treats a leading '.' or '\'' as a request and '\\' as an escape; '-' is a hyphen
// unless escaped, which would break copying a flag from the page.
std::string roff(const std::string& text) {
  // Built one character at a time into a new string, so the backslashes put in are not escaped
  // again: "--scale-mode" becomes "\-\-scale\-mode".
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // "\&" prints nothing but keeps the dot or quote from standing first on the line. Only the start
  // of the text is guarded, so a help text has to stay on one line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

}  // namespace

std::string manualPage() {
  std::string page =
      ".TH VANTOR 6 \"\" \"vantor " VANTOR_VERSION
      "\" \"Games\"\n"
      ".SH NAME\nvantor \\- side\\-scrolling action game\n"
      ".SH SYNOPSIS\n.B vantor\n[\\fIoptions\\fR]\n"
      ".SH DESCRIPTION\n"
      "Plays Vantor. With no options it opens a window and plays the installed data pack.\n"
      "F11 or Alt+Enter toggles fullscreen; F12 saves a screenshot.\n"
      ".SH OPTIONS\n";
  // After .TP the next line is the tag and the one after it the indented description, so the line
  // breaks here carry meaning. Name, argument and help go through roff() one by one, because the
  // font changes around them must stay unescaped.
  for (const Flag& f : flags()) {
    page += ".TP\n\\fB" + roff(f.name) + "\\fR";
    if (f.arg != nullptr) page += " \\fI" + roff(f.arg) + "\\fR";
    page += "\n" + roff(f.help) + "\n";
  }
  // This part does not pass through roff(), so its dashes and backslashes are escaped by hand.
  page +=
      ".SH FILES\n"
      ".TP\n\\fI$XDG_CONFIG_HOME/vantor/keys.cfg\\fR\nthe key settings (see "
      "\\fB\\-\\-print\\-keys\\fR)\n"
      ".TP\n\\fI$XDG_CONFIG_HOME/vantor/settings.cfg\\fR\nthe window's size, place and "
      "fullscreen, the scale mode and the reduced flashes, kept between runs\n"
      ".TP\n\\fI$XDG_CONFIG_HOME/vantor/gamecontrollerdb.txt\\fR\ncontroller mappings (SDL's "
      "mapping lines)\n"
      ".TP\n\\fI$XDG_DATA_HOME/vantor/\\fR\nthe save file and the achievements\n"
      ".TP\n\\fI$XDG_PICTURES_DIR/vantor/\\fR\nscreenshots (else "
      "\\fI$XDG_DATA_HOME/vantor/screenshots/\\fR)\n"
      ".SH ENVIRONMENT\n"
      ".TP\n\\fBVANTOR_DATA\\fR\nthe data folder\n";
  return page;
}

// VANTOR_VERSION has to be a string literal, because the compiler joins it to its neighbours here
// and in the manual page's title line.
std::string versionText() { return "vantor " VANTOR_VERSION "\n"; }

}  // namespace app
