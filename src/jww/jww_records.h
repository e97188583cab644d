// Records of JWW and JWS drawings, close to the file layout.
//
// Every entity record is a packed struct whose fields follow the file order and
// widths, so that its fixed part is read and written in one piece. Records that
// also hold strings (texts, dimensions, block definitions) keep the packed fixed
// part as their base and add the strings after it.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "the packed records are copied from and to the files in one piece");

namespace renvola {

// Entity kind codes: the kind of a drawing-order entry and the kind passed to WriteAttr.
enum JwwKind : int {
  kJwwNone = 0,  // drawing-order entry left empty
  kJwwLine = 1,
  kJwwArc = 2,
  kJwwPoint = 3,
  kJwwText = 4,
  kJwwDimension = 5,
  kJwwSolid = 6,
  kJwwBlockInsert = 7,
  kJwwBlockDef = 8,  // only as a WriteAttr kind
};

#pragma pack(push, 1)

// The attribute that begins every entity record. Files up to version 350 store
// it without nPenWidth (13 bytes instead of 15).
struct JwwEntityAttributes {
  std::uint32_t lGroup = 0;
  std::uint8_t nPenStyle = 0;
  std::uint16_t nPenColor = 0;
  std::uint16_t nPenWidth = 0;
  std::uint16_t nLayer = 0;
  std::uint16_t nGLayer = 0;
  std::uint16_t sFlg = 0;
};

struct JwwLine {
  JwwEntityAttributes att;
  double start_x = 0, start_y = 0, end_x = 0, end_y = 0;
};

struct JwwArc {
  JwwEntityAttributes att;
  double start_x = 0, start_y = 0;  // centre
  double dHankei = 0;
  double radKaishiKaku = 0, radEnkoKaku = 0, radKatamukiKaku = 0;
  double dHenpeiRitsu = 0;
  std::uint32_t bZenEnFlg = 0;
};

// Fixed part up to bKariten; nCode, radKaitenKaku and dBairitsu are stored only
// when att.nPenStyle is 100.
struct JwwPoint {
  JwwEntityAttributes att;
  double start_x = 0, start_y = 0;
  std::uint32_t bKariten = 0;
  std::uint32_t nCode = 0;
  double radKaitenKaku = 0, dBairitsu = 0;
};

// Fixed part of a text; the two strings follow it in the file.
struct JwwTextFixed {
  JwwEntityAttributes att;
  double start_x = 0, start_y = 0, end_x = 0, end_y = 0;
  std::uint32_t nMojiShu = 0;
  double dSizeX = 0, dSizeY = 0, dKankaku = 0, degKakudo = 0;
};

// Color is stored only when att.nPenColor is 10.
struct JwwSolid {
  JwwEntityAttributes att;
  double start_x = 0, start_y = 0, end_x = 0, end_y = 0;
  double DPoint2_x = 0, DPoint2_y = 0, DPoint3_x = 0, DPoint3_y = 0;
  std::uint32_t Color = 0;
};

struct JwwBlockInsert {
  JwwEntityAttributes att;
  double DPKijunTen_x = 0, DPKijunTen_y = 0;
  double dBairitsuX = 0, dBairitsuY = 0;
  double radKaitenKaku = 0;
  std::uint32_t nNumber = 0;
};

// Fixed part of a block definition; the name and the entities follow it. A
// dtime with its top bit set is an extended time stamp of 8 more bytes.
inline constexpr std::uint32_t kDtimeExtended = 0x80000000u;
struct JwwBlockDefFixed {
  JwwEntityAttributes att;
  std::uint32_t nNumber = 0;
  std::uint32_t bRefferd = 0;
  std::uint32_t dtime = 0;
};

#pragma pack(pop)

// Sizes in files of version 351 and above (two bytes less up to 350).
static_assert(sizeof(JwwEntityAttributes) == 15);
static_assert(sizeof(JwwLine) == 47);
static_assert(sizeof(JwwArc) == 75);
static_assert(offsetof(JwwPoint, nCode) == 35 && sizeof(JwwPoint) == 55);
static_assert(sizeof(JwwTextFixed) == 83);
static_assert(offsetof(JwwSolid, Color) == 79 && sizeof(JwwSolid) == 83);
static_assert(sizeof(JwwBlockInsert) == 59);
static_assert(sizeof(JwwBlockDefFixed) == 27);

struct JwwText : JwwTextFixed {
  std::u16string strFontName;
  std::u16string str;
};

// A dimension: its own attribute, the dimension line and text, and from
// version 420 on the SXF extras (two auxiliary lines, two end points, two
// reference points). Each sub-record carries its own attribute.
struct JwwDimension {
  JwwEntityAttributes att;
  JwwLine Sen;
  JwwText Moji;
  std::uint16_t bSxfMode = 0;
  JwwLine Ho1, Ho2;
  JwwPoint Te1, Te2;
  JwwPoint Kt1, Kt2;
};

// One entry of a drawing-order list: kind code and index into that kind's array.
struct JwwOrderEntry {
  std::int32_t kind = kJwwNone;  // entity kind code
  std::int32_t index = 0;        // position in that kind's array
};

struct JwwBlockDef : JwwBlockDefFixed {
  // The 8 more bytes of an extended time stamp (dtime with its top bit set), as read.
  std::array<std::uint8_t, 8> dtimeExtension{};
  std::u16string strName;
  std::int32_t N = 0;  // entries of mNo
  std::vector<JwwOrderEntry> mNo;
  std::int32_t mLineN = 0, mEnkoN = 0, mTenN = 0, mMojiN = 0, mSunpoN = 0, mSolidN = 0, mBlockN = 0;
  std::vector<JwwLine> mLine;
  std::vector<JwwArc> mEnko;
  std::vector<JwwPoint> mTen;
  std::vector<JwwText> mMoji;
  std::vector<JwwDimension> mSunpo;
  std::vector<JwwSolid> mSolid;
  std::vector<JwwBlockInsert> mBlock;  // nested inserts
  bool ref_flag = false;               // placed, directly or through nesting (BuildBlockTree)
  std::int32_t ref_no = -1;            // position among the placed definitions, -1 when not placed
};

// One placed block after flattening: a local point (u, v) lands at
// (x + r1·u + r2·v, y + r3·u + r4·v).
struct JwwBlockTreeEntry {
  JwwEntityAttributes att;  // the insert's own attribute at depth 0, else that of the enclosing definition
  std::int32_t level = 0;
  std::int32_t parent = -1;
  std::uint32_t no = 0;
  std::int32_t defno = -1;
  std::u16string name;
  double x = 0, y = 0;
  double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
};

struct JwwLayerGroup {
  std::int32_t anGLay = 0;
  std::int32_t anWriteLay = 0;
  double adScale = 0;
  std::int32_t anGLayProtect = 0;
  std::u16string aStrGLayName;
};

struct JwwLayerEntry {
  std::int32_t aanLay = 0;
  std::int32_t aanLayProtect = 0;
  std::u16string aStrLayName;
};

struct JwwPenEntry {
  std::int32_t aPenColor = 0;
  std::int32_t anPenWidth = 0;
  std::int32_t aPrtPenColor = 0;
  std::int32_t anPrtPenWidth = 0;
  double adPrtTenHankei = 0;
};

struct JwwExtraPenEntry {
  std::int32_t aPenColor = 0;
  std::int32_t anPenWidth = 0;
  std::u16string astrUDColorName;
  std::int32_t aPrtPenColor = 0;
  std::int32_t anPrtPenWidth = 0;
  double adPrtTenHankei = 0;
};

struct JwwLineTypeEntry {
  std::int32_t alLType = 0;
  std::int32_t anTokushuSenUintDot = 0;
  std::int32_t anTokushuSenPich = 0;
  std::int32_t anPrtTokushuSenPich = 0;
};

struct JwwRandomLineEntry {
  std::int32_t alLType = 0;
  std::int32_t anRandSenWide = 0;
  std::int32_t anTokushuSenPich = 0;
  std::int32_t anPrtRandSenWide = 0;
  std::int32_t anPrtTokushuSenPich = 0;
};

struct JwwExtraLineTypeEntry {
  std::int32_t alLType = 0;
  std::int32_t anTokushuSenUintDot = 0;
  std::int32_t anTokushuSenPich = 0;
  std::int32_t anPrtTokushuSenPich = 0;
  std::u16string astrUDLTypeName;
  std::int32_t anUDLTypeSegment = 0;
  std::array<double, 10> aadUDLTypePitch{};  // segment lengths 1 to 10 at indexes 0 to 9
};

struct JwwTextType {
  double adMojiX = 0;
  double adMojiY = 0;
  double adMojiD = 0;
  std::int32_t anMojiCol = 0;
};

struct JwwBoundImage {
  std::u16string Fname;  // a plain file name inside the work folder
  std::int32_t Fsize = 0;
  bool exf = false;  // marked for embedding by the writer
};

template <std::size_t N>
constexpr std::array<std::uint8_t, N> FilledArray(std::uint8_t value) {
  std::array<std::uint8_t, N> a{};
  a.fill(value);
  return a;
}

// The JWW header in memory. The stored zoom views 1 to 8 are at indexes 0 to 7.
struct JwwHeader {
  std::u16string jwID;
  std::int32_t jwVer = 0;
  std::u16string strMemo;
  std::int32_t nZumen = 0;
  std::int32_t nWriteGLay = 0;
  // The reserved bytes around the dimension settings, kept as read (a new
  // file has spaces and zeros).
  std::array<std::uint8_t, 56> reservedBeforeSunpou = FilledArray<56>(0x20);
  std::int32_t lnSunpou1 = 0, lnSunpou2 = 0, lnSunpou3 = 0, lnSunpou4 = 0, lnSunpou5 = 0;
  std::array<std::uint8_t, 4> reservedAfterSunpou{};
  std::int32_t nMaxDrawWid = 0;
  bool bSenHaba100 = false;
  std::int32_t nMaxDrawWidBak = 0;
  double DPPrtGenten_x = 0, DPPrtGenten_y = 0, dPrtBairitsu = 1;
  std::int32_t nPrtSet = 0, nMemoriMode = 0;
  double dMemoriHyoujiMin = 1, dMemoriX = 1, dMemoriY = 1;
  double DpMemoriKjTen_x = 0, DpMemoriKjTen_y = 0;
  double dKageLevel = 0, dKageIdo = 0;
  std::int32_t nKage9_15JiFlg = 0;
  double dKabeKageLevel = 0;
  double dTenkuuZuLevel = 0, dTenkuuZuEnkoR = 0;
  std::int32_t nMMTani3D = 0;
  double dBairitsu = 1, DPGenten_x = 0, DPGenten_y = 0;
  double dHanniBairitsu = 1, DPHanniGenten_x = 0, DPHanniGenten_y = 0;
  std::array<double, 8> dZoomJumpBairitsu{1, 1, 1, 1, 1, 1, 1, 1};
  std::array<double, 8> DPZoomJumpGenten_x{};
  std::array<double, 8> DPZoomJumpGenten_y{};
  std::array<std::int32_t, 8> nZoomJumpGLay{-1, -1, -1, -1, -1, -1, -1, -1};
  double dDm11 = 0, dDm12 = 0, dDm13 = 0;
  std::int32_t lnDm1 = 0;
  double dDm21 = 0, dDm22 = 0;
  double dMojiBG = 0;
  std::int32_t nMojiBG = 0;
  std::array<double, 10> adFukusenSuuchi{};
  double dRyougawaFukusenTomeDe = 0;
  std::int32_t nDrawGamenTen = 0, nDrawPrtTen = 0, nBitMapFirstDraw = 0, nGyakuDraw = 0, nGyakuSearch = 0;
  std::int32_t nColorPrint = 0, nLayJunPrint = 0, nColJunPrint = 0, nPrtRenzoku = 0, nPrtKyoutsuuGray = 0;
  std::int32_t nPrtDispOnlyNonDraw = 0, nPrtDpi = 0;
  std::int32_t lnDrawTime = 0;
  std::int32_t nEyeInit = 0, dEye_H_Ichi_1 = 0, dEye_H_Ichi_2 = 0, dEye_H_Ichi_3 = 0;
  double dEye_Z_Ichi_1 = 0, dEye_Y_Ichi_1 = 0, dEye_Z_Ichi_2 = 0, dEye_Y_Ichi_2 = 0, dEye_V_Ichi_3 = 0;
  double dSenNagasaSnpou = 0, dBoxSunpouX = 0, dBoxSunpouY = 0, dEnHankeiSnpou = 0;
  std::int32_t nSolidNinniColor = 0, SolidColor = 0;
  double dMojiSizeX = 0, dMojiSizeY = 0, dMojiKankaku = 0;
  std::int32_t nMojiColor = 0, nMojiShu = 0;
  double dMojiSeiriGyouKan = 0, dMojiSeiriSuu = 0;
  std::int32_t nMojiKijunZureOn = 0;
  double adMojiKijunZureX0 = 0, adMojiKijunZureX1 = 0, adMojiKijunZureX2 = 0;
  double adMojiKijunZureY0 = 0, adMojiKijunZureY1 = 0, adMojiKijunZureY2 = 0;
  // Entries of the drawing order list (drawOrder) and block definitions: what the
  // file held, never more than was read (a damaged file may announce more).
  std::int32_t n1 = 0;
  std::int32_t n2 = 0;
};

// Class names of the seven entity kinds in the archive, indexed by kind code.
inline constexpr std::array<const char*, 8> kJwwClassNames = {"",          "CDataSen",    "CDataEnko",  "CDataTen",
                                                              "CDataMoji", "CDataSunpou", "CDataSolid", "CDataBlock"};
inline constexpr const char* kJwwBlockDefClassName = "CDataList";

}  // namespace renvola
