// The entity list and the block definition list, which follow the header in
// JWW and JWS files alike. One reader and one writer serve both document
// classes: they work on the shared JwwEntities part and on a view of the
// drawing's arrays (DrawingArrays), given the version of the file.
#pragma once

#include <cstdint>

#include "jww/jww_entities.h"
#include "support/byte_io.h"

namespace renvola {

// Reads the entity list into the drawing's arrays and then the block
// definition list into doc.blockDefs, replacing what they held. The
// drawing's order count (n1) becomes the number of entries read and n2 the
// number of definitions read; no count from the file is trusted for memory.
// False when either list is cut short or broken: everything read completely
// before stays, a record the file ends inside is dropped. doc.readStop
// follows the reading, so that after a failure it names the section, the
// definition, record and class where it broke (its offset is the caller's).
bool ReadEntitySections(ByteReader& in, JwwEntities& doc, EntityArrays drawing, int ver, std::int32_t& n2);

// Writes the entity list and the block definition list for output version
// ver; jwVer is the version the document was read from (dimensions of a file
// from version 420 on are expanded for older output). Class tags and map
// indexes are generated afresh, every definition is written, numbered by its
// position, and block numbers map through WrittenBlockNumber. False when a string
// is too long for the file.
bool WriteEntitySections(ByteWriter& out, const JwwEntities& doc, ConstEntityArrays drawing, int ver, int jwVer,
                         StoredStrings::Writer& strings);

}  // namespace renvola
