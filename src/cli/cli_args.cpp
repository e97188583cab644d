/*
 * Turns the words of the command line into one CliArgs, which names the command to run and its
 * values or carries an error text. ParseArgs is the way in: it settles help, an empty command line
 * and --version, then goes by the first word. The move and export commands are parsed here; apply,
 * rename, render and thumbnail go to parsers of their own, whose results come back in the same
 * type. The parsing here looks only at the words and opens no file, so whether a FILE exists or an
 * OUT may be replaced is left to the command that runs later.
 */
#include "cli/cli_args.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "cli/thumbnail_args.h"

namespace renvola::cli {

// A raw string, so its line breaks and quotes are printed as they stand; the text starts right
// after the opening bracket to avoid an empty first line. Nothing ties it to the parsers: an
// option, default or limit changed in one of them has to be changed here by hand. Many of the
// error messages below send the user to this text.
const char kUsageText[] =
    R"(usage: renvola-cli info FILE
       renvola-cli move FILE OUT MOVE... [--with-scale] [--with-layer-names]
                        [--force]
       renvola-cli move MOVE... --out-dir DIR FILE... [--with-scale]
                        [--with-layer-names] [--force]
       renvola-cli export FILE OUT.dxf [--paper] [--force]
       renvola-cli export [--paper] --out-dir DIR FILE... [--force]
       renvola-cli render FILE OUT.png [--size WxH] [--group G [--layer L]]
                          [--view X0,Y0,X1,Y1] [--thumbnails] [--black] [--detail]
       renvola-cli render FILE OUT.pdf|OUT.svg [--page SHEET] [--fit | --view X0,Y0,X1,Y1]
                          [--group G [--layer L]] [--black] [--detail]
       renvola-cli thumbnail [--size N] [--budget MS] FILE OUT.png
       renvola-cli apply RULES FILE OUT [--dry-run] [--strict]
                         [--report R.csv|R.jsonl] [--force]
       renvola-cli apply RULES --out-dir DIR [FILE...] [--files-from LIST]
                         [--dry-run] [--strict] [--report R.csv|R.jsonl] [--force]
       renvola-cli rename FILE OUT (--group G=NAME | --layer GL=NAME)... [--force]
       renvola-cli --help
       renvola-cli --version

The headless companion of Renvola for JWW and JWC drawings and JWS and JWK
symbols. The format is chosen by the file's extension in any letter case
(.jww, .jws, .jwc, .jwk).

info FILE
  Prints one JSON object (UTF-8) on stdout:
    format       "jww", "jws", "jwc" or "jwk"
    version      the file's version number (JWW and JWS), else null
    complete     false when the file was read only in part
    counts       lines, arcs, points, temporary_points, texts, unplaced_texts,
                 dimensions, solids, block_inserts, block_definitions,
                 virtual_points: the drawing's top-level entities (unplaced
                 texts are the texts without a place in the drawing, such as
                 the print settings newer files keep as texts, which are not
                 drawn or exported; virtual points are those of a JWC
                 drawing; a kind a format lacks counts 0)
    groups       16 objects {index, name, scale, elements, block_elements,
                 layers: 16 objects {index, name, elements, block_elements}}:
                 elements counts the group's or layer's own entities,
                 block_elements those drawn on it through placed blocks (JWW
                 and JWS only); name is "" and scale null where the format
                 keeps none
    extents      {min_x, min_y, max_x, max_y}: the box of the drawing in mm
    memo         the memo of the drawing (the comment lines of JWC and JWK)
    bound_images names of the images bound into a JWW file, else []

move FILE OUT MOVE... [--with-scale] [--with-layer-names] [--force]
  Moves every element of a layer group or layer onto another one, in the
  order given, and writes the result to OUT in the format and version read
  (JWW and JWS strings in UTF-16 when the file held UTF-16 strings). A group
  or layer name moves with its elements and replaces the target's. MOVE is
    --group S:D     group S onto group D, each element keeping its layer,
                    e.g. --group 2:5
    --layer GL:GL   layer L of group G onto another layer, e.g. --layer 13:40
                    moves group 1 layer 3 onto group 4 layer 0
  with groups and layers as hexadecimal digits 0 to F. A move onto itself is
  refused. A group move keeps the elements' size on the paper and the
  group's layer names where they are, unless
    --with-scale        the target group takes the source group's scale
                        (JWW, JWS, JWC), so the real size stays the same
    --with-layer-names  the source group's 16 layer names replace the
                        target's and become empty (JWW, JWC)
  which apply to every --group move given. Without them, a group move
  between groups of different scales, or from a group with named layers, is
  noted on stderr (not with --out-dir). OUT must differ from FILE (letter case ignored) and have the same
  extension; an existing OUT is replaced only with --force. Nothing is
  printed on stdout.

move MOVE... --out-dir DIR FILE... [--with-scale] [--with-layer-names] [--force]
  Applies the same moves and options to every FILE and writes each result under its own
  name into DIR (made when missing), working on several files at once. DIR
  must not be the folder of any FILE; a FILE whose result exists in DIR
  already is refused without --force, and of several FILEs with the same
  name (letter case ignored) only the first is written. One bad FILE never
  stops the others. While stderr is a terminal a progress line is shown
  there; at the end one line on stdout counts the files:
    N files: D done, P partial, F failed
  (partial: read only in part, written; failed: not written). The exit
  status is the worst of the files'.

export FILE OUT.dxf [--paper] [--force]
  Writes the drawing as an ASCII DXF file of version R2007 (AC1021, UTF-8)
  for other CAD programs: every layer as a DXF layer "G-L name" (hidden
  layers frozen), lines, arcs, circles, ellipses, points, texts (Japanese as
  it is), solids, blocks and their placements, dimensions as their lines and
  text, line types and pen colours. Model space holds real-world
  millimetres: every entity is multiplied by its layer group's scale (a
  wall of 37 mm on a 1:100 group measures 3,700); --paper keeps the paper
  millimetres instead. Texts hold the characters the picture shows (text
  codes and macros worked out), vertical texts are columns, block names go
  without the drawing program's "@@" suffixes. Pictures placed in a JWW drawing are copied beside
  OUT as OUT's name, "_" and their own name. OUT must end in .dxf; an
  existing OUT is replaced only with --force, and only once the new file is
  complete. Nothing is printed on stdout.

export [--paper] --out-dir DIR FILE... [--force]
  Exports every FILE as DIR/its name.dxf, on all cores, with the rules and
  the summary line of move --out-dir.

render FILE OUT.png [options]
  Draws the drawing as the program shows it and writes a PNG picture to OUT
  (an existing OUT is replaced only once the new picture or page is complete):
    (default)       the whole drawing fitted into the picture as the ALL page
                    fits it, on a blue frame
    --group G       only layer group G (hexadecimal digit 0 to F), as its
                    thumbnail shows it, at the size of the picture
    --layer L       with --group: only layer L of that group
    --thumbnails    the LayerGroup page: the 16 group thumbnails in a 4 x 4
                    grid, each under its caption ([A] 1/100.000 name)
    --size WxH      the picture's size in pixels, default 1280x960 (the whole
                    page with --thumbnails), each side 1 to 16384
    --view X0,Y0,X1,Y1
                    only this window of the drawing, in millimetres as info's
                    extents give them, fitted whole into the picture (a PDF
                    or SVG page likewise: the window fitted to the sheet,
                    which is turned to lie as the window does)
    --black         black background with the default pen colours, as the
                    settings menu chooses it
    --detail        detailed display mode: line types and widths, point
                    markers at their size, bound and linked pictures
  With OUT.pdf or OUT.svg the drawing is written as one vector page: lines,
  arcs and polylines as paths, solids as filled paths, texts as text in the
  IPA fonts (embedded in a PDF; an SVG names them; viewers and browsers
  find them), pictures as images. A JWW or
  JWC drawing is drawn at true scale on its paper (A4 to A0 and the larger
  sheets the file names, as the paper view frames it): a line of 100 mm on
  the paper is 100 mm on the page. Thin lines are 0.13 mm; in detailed
  display mode the pens have their widths in mm. Symbols (JWS, JWK) are
  fitted to an A4 page as the ALL page fits them. The page is white, also
  for a drawing that keeps a black background, unless --black is given; the
  selection options and --detail work as for a picture, and
    --page SHEET    another sheet (A0 to A5, B4, B5, Letter), turned to lie
                    as the drawing does, the paper scaled to fit it
    --fit           the drawing's extents fitted to the sheet (a margin of
                    5 % each side) instead of the paper at true scale
  Date macros in texts show the file's last-write time and today's date;
  with SOURCE_DATE_EPOCH set (seconds since 1970) both show that moment in
  UTC, so that a picture can be drawn again alike. Nothing is printed on
  stdout.

thumbnail [--size N] [--budget MS] FILE OUT.png
  The preview a file manager shows (the thumbnailer entry runs it): the ALL
  view of the drawing fitted into a picture of N x N pixels (default 256) on
  a white background, detailed display mode off, written as PNG to OUT. A
  drawing that takes longer than MS milliseconds (default 2000) stops
  drawing and the picture shows what was drawn by then. A file of which
  nothing could be read gives no picture and status 2.

apply RULES FILE OUT [options]
  Applies a rules file to the drawing and writes the result to OUT as move
  does. RULES is CSV in UTF-8, one rule a line, applied in order, with a
  header line naming the columns:
    kind            group or layer: what the rule matches and moves
    group, layer    the source's numbers (hexadecimal digits); empty: any
    name            the source's name, exact or with * (any characters) and
                    ? (one character); empty: any
    any_width       yes: full-width and half-width forms match alike
                    ("ＤＩＭ" = "DIM", "ｽﾝﾎﾟｳ" = "スンポウ")
    to_group, to_layer  the target; empty for a rename only
    new_name        the name after the rule; empty: the name moves as it is
    with_scale, with_layer_names  yes: a group move carries the source
                    group's scale, its layer names
  A rule that matches more than one group or layer (ambiguous) does nothing,
  and so does a rule by name in a JWS or JWK file, which keep no names. The
  conflicts of a rule are reported and the rule is applied: the target holds
  elements, the target's name is replaced, the two groups' scales differ.
    --strict        refuse (status 2, nothing written) a file in which a rule
                    has a conflict, is ambiguous or gives a name the format
                    cannot hold
    --dry-run       write nothing: print the plan, per file the moves and
                    renames that would be made with their element counts
    --report FILE   one line per input: file, outcome (done, planned,
                    partial, refused, failed), moves, elements moved,
                    renames, warnings; CSV or JSON lines by the extension
  Without --report the warnings go to stderr.

apply RULES --out-dir DIR [FILE...] [--files-from LIST] [options]
  The same on many files, with the rules and the summary line of
  move --out-dir; --files-from names the inputs one a line (- for standard
  input). With --dry-run DIR is not made, and the summary line counts the
  files planned instead of done.

rename FILE OUT (--group G=NAME | --layer GL=NAME)... [--force]
  Gives groups and layers new names (UTF-8; an empty NAME clears the name)
  and writes OUT as move does. A name the format cannot hold as it stands is
  refused and nothing is written: a JWC drawing holds 16 Shift-JIS bytes for
  a group name and 8 for a layer name, every character must have a
  Shift-JIS form (unless a JWW file keeps its strings in UTF-16), control
  characters are refused; JWS and JWK files keep no names.

--version
  Prints the version.

Exit status:
  0  success
  1  the file was read only in part (damaged or cut short): info still
     prints what was read, move and export still write it, render still
     draws it
  2  usage error, unknown extension, a file that is not of its format, a
     refused OUT, or for move a file damaged inside its header (nothing of
     it could be read to write; OUT is not written)
  3  OUT could not be written; no file is left behind (an existing OUT is
     kept)
Errors go to stderr, one line each, naming the file.
)";

// Gives 0 to 15 for one hexadecimal digit in either letter case, so 'b' and 'B' both give 11. Any
// other character gives nullopt rather than a number, because 0 is a valid group and layer.
std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

namespace {

// "S:D" for a group move, "GL:GL" for a layer move.
std::optional<LayerMove> ParseMove(const std::string& text, bool layer) {
  // Digits on each side of the colon: one for a group, two for a layer (its group, then the layer
  // in it).
  const std::size_t width = layer ? 2 : 1;
  // The length must fit exactly, 3 characters for a group move and 5 for a layer move. That makes
  // text[width] a valid index and guarantees 2 or 4 digits after the loop, which the indexing at
  // the end depends on. An empty value fails here too.
  if (text.size() != 2 * width + 1 || text[width] != ':') return std::nullopt;
  std::vector<int> digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == width) continue;
    const std::optional<int> d = HexDigit(text[i]);
    if (!d) return std::nullopt;
    digits.push_back(*d);
  }
  // "2:5" gives the digits 2 and 5, group 2 onto group 5. "13:40" gives 1, 3, 4, 0: group 1 layer
  // 3 onto group 4 layer 0.
  if (!layer) return LayerMove::Group(digits[0], digits[1]);
  return LayerMove::Layer(digits[0], digits[1], digits[2], digits[3]);
}

// Builds a fresh CliArgs holding nothing but the error, so whatever a parser had gathered up to
// the bad word, its command included, is dropped and cannot be run by mistake.
CliArgs Invalid(std::string error) {
  CliArgs a;
  a.error = std::move(error);
  return a;
}

// Reads both forms of move in one pass. Options and file names may be mixed in any order, so the
// loop only collects them, and the rules that span several words are checked after it. Which form
// is meant is known only then, from whether --out-dir was given.
CliArgs ParseMoveCommand(const std::vector<std::string>& args) {
  CliArgs a;
  a.command = CliArgs::Command::kMove;
  std::vector<std::string> positional;
  // Starts at 1 because args[0] is the command word itself.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--force") {
      a.force = true;
    } else if (arg == "--with-scale") {
      a.moveOptions.withScale = true;
    } else if (arg == "--with-layer-names") {
      a.moveOptions.withLayerNames = true;
    } else if (arg == "--out-dir") {
      // An empty folder has to be refused here: further down an empty outDir means that --out-dir
      // was not given, and the command would be taken for the single-file form.
      if (i + 1 >= args.size() || args[i + 1].empty()) return Invalid("--out-dir needs a folder");
      a.outDir = args[++i];
    } else if (arg == "--group" || arg == "--layer") {
      const bool layer = arg == "--layer";
      // Only a missing value is caught here; an empty or malformed one goes on to ParseMove, and
      // the message there quotes it.
      if (i + 1 >= args.size()) return Invalid(arg + " needs a value such as " + (layer ? "13:40" : "2:5"));
      const std::string& value = args[++i];
      const std::optional<LayerMove> m = ParseMove(value, layer);
      if (!m) {
        return Invalid(arg + " " + value + ": expected " +
                       (layer ? "two hexadecimal digits (group, layer) on each side, e.g. 13:40"
                              : "one hexadecimal digit on each side, e.g. 2:5"));
      }
      // Both group and layer have to match, so 13:14, another layer of the same group, is allowed
      // while 13:13 is refused. For a group move the test counts on LayerMove::Group giving the
      // two layer fields equal values.
      if (m->fromGroup == m->toGroup && m->fromLayer == m->toLayer) {
        return Invalid(arg + " " + value + ": a " + (layer ? "layer" : "group") + " cannot be moved onto itself");
      }
      // Kept in the order given, repeats included, since a later move works on what the earlier
      // ones left.
      a.moves.push_back(*m);
    } else if (arg.size() > 1 && arg[0] == '-') {
      // The length test lets a lone "-" through as a file name; anything longer that starts with a
      // dash and was not matched above is an error. A file whose name starts with a dash therefore
      // has to be given with a path, such as ./-a.jww.
      return Invalid("unknown option " + arg + "; see renvola-cli --help");
    } else {
      positional.push_back(arg);
    }
  }
  // With --out-dir each positional word is an input, so one is enough. Without it there must be
  // exactly two, FILE and OUT, and a third is refused rather than ignored.
  if (!a.outDir.empty()) {
    if (positional.empty()) return Invalid("move --out-dir needs at least one FILE; see renvola-cli --help");
  } else if (positional.size() != 2) {
    return Invalid("move needs FILE and OUT; see renvola-cli --help");
  }
  if (a.moves.empty()) return Invalid("move needs at least one --group or --layer; see renvola-cli --help");
  // Looked up after the loop because --with-scale may stand before the --group it belongs to. One
  // group move among several layer moves is enough for the options to be accepted.
  const bool anyGroupMove =
      std::any_of(a.moves.begin(), a.moves.end(), [](const LayerMove& m) { return m.IsGroupMove(); });
  if ((a.moveOptions.withScale || a.moveOptions.withLayerNames) && !anyGroupMove) {
    // When both options were given without a group move, the message names --with-scale alone.
    return Invalid(std::string(a.moveOptions.withScale ? "--with-scale" : "--with-layer-names") +
                   " goes with a --group move; a --layer move carries no scale or layer names");
  }
  // The command set at the top is changed only here, once all checks have passed. The names are
  // moved out of positional, so this branch has to return before the single-file lines below read
  // it.
  if (!a.outDir.empty()) {
    a.command = CliArgs::Command::kMoveMany;
    a.files = std::move(positional);
    return a;
  }
  // Exactly two entries are certain here, by the count check above.
  a.file = positional[0];
  a.out = positional[1];
  return a;
}

// Follows the same pattern as ParseMoveCommand, with --paper as its one option of its own: collect
// the words in any order, then let --out-dir decide between one file and many. The extension of
// OUT is not looked at here.
CliArgs ParseExportCommand(const std::vector<std::string>& args) {
  CliArgs a;
  a.command = CliArgs::Command::kExport;
  std::vector<std::string> positional;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--force") {
      a.force = true;
    } else if (arg == "--paper") {
      a.paperUnits = true;
    } else if (arg == "--out-dir") {
      // Refused when empty for the same reason as in move: an empty outDir below stands for the
      // single-file form.
      if (i + 1 >= args.size() || args[i + 1].empty()) return Invalid("--out-dir needs a folder");
      a.outDir = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Invalid("unknown option " + arg + "; see renvola-cli --help");
    } else {
      positional.push_back(arg);
    }
  }
  // Handled before the count of two is tested, as that rule holds for the single-file form only;
  // with a folder, two names are two inputs and not FILE and OUT.
  if (!a.outDir.empty()) {
    if (positional.empty()) return Invalid("export --out-dir needs at least one FILE; see renvola-cli --help");
    a.command = CliArgs::Command::kExportMany;
    a.files = std::move(positional);
    return a;
  }
  if (positional.size() != 2) return Invalid("export needs FILE and OUT.dxf; see renvola-cli --help");
  a.file = positional[0];
  a.out = positional[1];
  return a;
}

}  // namespace

// Turns the arguments into a CliArgs and reports a bad command line through its error text instead
// of printing or throwing. The tests run in a fixed order: help, no arguments, then the first
// word, which must match a command exactly, letter case included.
CliArgs ParseArgs(const std::vector<std::string>& args) {
  // Help wins wherever it stands, so "move a.jww --help" shows the help although the move is
  // incomplete. It also means that no option value or file name can be spelled --help or -h. An
  // empty list simply finds nothing here and goes on to the next test.
  if (std::any_of(args.begin(), args.end(), [](const std::string& s) { return s == "--help" || s == "-h"; })) {
    CliArgs a;
    a.command = CliArgs::Command::kHelp;
    return a;
  }
  // Has to come before the first use of args[0] below.
  if (args.empty()) return Invalid("no command given; see renvola-cli --help");
  if (args[0] == "--version") {
    CliArgs a;
    // Extra words make the command invalid instead of being ignored, so "--version x" is an error.
    a.command = args.size() == 1 ? CliArgs::Command::kVersion : CliArgs::Command::kInvalid;
    if (args.size() > 1) a.error = "--version takes no arguments";
    return a;
  }
  // Gets the whole list, command word included, as ParseMoveCommand and ParseExportCommand do; the
  // render and thumbnail parsers get it without that word.
  if (args[0] == "apply") return ParseApplyCommand(args);
  if (args[0] == "rename") return ParseRenameCommand(args);
  if (args[0] == "info") {
    // Since info has no options, a word that starts with a dash is taken for a mistyped option and
    // not for a file. A lone "-" passes as a name.
    if (args.size() != 2 || (args[1].size() > 1 && args[1][0] == '-')) {
      return Invalid("info needs exactly one FILE; see renvola-cli --help");
    }
    CliArgs a;
    a.command = CliArgs::Command::kInfo;
    a.file = args[1];
    return a;
  }
  if (args[0] == "move") return ParseMoveCommand(args);
  if (args[0] == "export") return ParseExportCommand(args);
  if (args[0] == "render") {
    CliArgs a;
    a.command = CliArgs::Command::kRender;
    // The parser fills file, out and render through references and returns its error text, where
    // an empty string means success. The first word is cut off; with "render" alone the parser
    // receives an empty list.
    a.error = ParseRenderArgs(std::vector<std::string>(args.begin() + 1, args.end()), a.file, a.out, a.render);
    // The command was set before parsing, so it has to be taken back on an error; file, out and
    // render may by then hold part of the values and should not be used.
    if (!a.error.empty()) a.command = CliArgs::Command::kInvalid;
    return a;
  }
  if (args[0] == "thumbnail") {
    CliArgs a;
    // A thumbnail is run as a render: only the parser differs, and it fills the same render
    // settings. Code that acts on the command cannot tell the two apart by it, so what sets a
    // thumbnail off has to be carried in a.render.
    a.command = CliArgs::Command::kRender;
    a.error = ParseThumbnailArgs(std::vector<std::string>(args.begin() + 1, args.end()), a.file, a.out, a.render);
    if (!a.error.empty()) a.command = CliArgs::Command::kInvalid;
    return a;
  }
  // Reached only when the first word matched none of the commands; an option put before the
  // command, as in "--force move", ends here too.
  return Invalid("unknown command " + args[0] + "; see renvola-cli --help");
}

}  // namespace renvola::cli
