#pragma once
// "bin/damage.bin": a short header, then rows of 26 bytes, one per damage class; and the
// text source it is built from (layout in docs/formats.md).
#include <array>
#include <string>
#include <vector>

#include "formats/bytes.h"
#include "formats/motion_source.h"

namespace formats {

using DamageRow = std::array<int8_t, 26>;

Bytes writeDamageTable(const std::vector<DamageRow>& rows);
bool readDamageTable(const Bytes& bytes, std::vector<DamageRow>& rows, std::string& error);

bool compileDamage(const SourceFile& source, std::vector<DamageRow>& rows,
                   std::vector<std::string>& errors);

}  // namespace formats
