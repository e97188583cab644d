// make-samples OUT_DIR: writes plan.jww, door.jws, site.jwc and arrow.jwk.
#include <cstdio>
#include <filesystem>
#include <string>

#include "jwc/jwc_records.h"
#include "samples.h"

// Takes the output folder from the single argument and runs the four sample writers in turn.
// WritePlanJww also gets a scratch folder under the system's temporary folder, removed once all
// writers have run. A failed writer doesn't stop the others; it makes the exit status 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-samples OUT_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = argv[1];
  const fs::path work = fs::temp_directory_path() / "renvola-make-samples";
  fs::create_directories(out);
  fs::create_directories(work);

  // Must come before WriteSiteJwc, which copies its text types from JwcDefaults.
  renvola::ResetJwcDefaults();  // the text types of the older generation
  using namespace renvola::samples;
  struct {
    const char* name;
    bool ok;
  } made[] = {
      {"plan.jww", WritePlanJww((out / "plan.jww").string(), work.string() + "/")},
      {"door.jws", WriteDoorJws((out / "door.jws").string())},
      {"site.jwc", WriteSiteJwc((out / "site.jwc").string())},
      {"arrow.jwk", WriteArrowJwk((out / "arrow.jwk").string())},
  };
  fs::remove_all(work);
  int status = 0;
  for (const auto& m : made) {
    std::fprintf(m.ok ? stdout : stderr, "%s %s\n", (out / m.name).string().c_str(), m.ok ? "written" : "NOT WRITTEN");
    if (!m.ok) status = 1;
  }
  return status;
}
