#include "jww/jww_entities.h"

namespace renvola {

void TJwwEntities::SetFileOutOption(int n) { FileOutOpt = (n >= 0 && n < 64) ? n : 0; }

void TJwwEntities::InitEntities() {
  EntNo.clear();
  EntLine.clear();
  EntEnko.clear();
  EntTen.clear();
  EntMoji.clear();
  EntSunpo.clear();
  EntSolid.clear();
  EntBlock.clear();
  EntLineN = EntEnkoN = EntTenN = EntMojiN = EntSunpoN = EntSolidN = EntBlockN = 0;
  EntBlockDef.clear();
  EntBlockDefN = 0;
  EntBlockTree.clear();
  EntBlockTreeN = 0;
  EntBlockNum = 0;
  FileOutOpt = 0;
  BindImageInit();
  MojiEncode = false;
}

}  // namespace renvola
