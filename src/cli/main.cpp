#include <cstdio>
#include <cstring>

namespace {

const char kUsage[] =
    "usage: renvola-cli --help\n"
    "\n"
    "Headless companion of the Renvola drawing tool for JWW, JWS, JWC and JWK files.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fputs(kUsage, stderr);
  return 2;
}
