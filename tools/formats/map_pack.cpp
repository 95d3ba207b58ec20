/*
 * Reads and writes the map pack and the placement list; each reader mirrors its writer, so a
 * layout change has to be made in both. A map record is a big-endian length and a payload, while
 * numbers inside the payload are little-endian. The readers check sizes before they take the bytes
 * and describe a failure in `error`; the map reader then still holds the records before the bad
 * one.
 */
#include "formats/map_pack.h"

namespace formats {

// The payload is 5 header bytes, the cells, 6 exits, 4 start bytes and `extra`: an 18 x 20 map
// without extra has 375 bytes after the length. Width and height must fit a byte and `cells` must
// hold width * height entries, or the reader looks for the exits in the wrong place.
Bytes writeMapRecord(const MapRecord& map) {
  Bytes payload;
  payload.push_back(map.header0);
  payload.push_back(map.tilePicture);
  payload.push_back(map.attrBlock);
  payload.push_back(uint8_t(map.width));
  payload.push_back(uint8_t(map.height));
  payload.insert(payload.end(), map.cells.begin(), map.cells.end());
  payload.insert(payload.end(), map.exits.begin(), map.exits.end());
  putLE(payload, map.startX, 2);
  putLE(payload, map.startY, 2);
  payload.insert(payload.end(), map.extra.begin(), map.extra.end());
  Bytes out;
  putBE32(out, uint32_t(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

Bytes writeMapPack(const std::vector<MapRecord>& maps) {
  Bytes out;
  for (const MapRecord& m : maps) {
    Bytes record = writeMapRecord(m);
    out.insert(out.end(), record.begin(), record.end());
  }
  return out;
}

bool readMapPack(const Bytes& bytes, std::vector<MapRecord>& maps, std::string& error) {
  maps.clear();
  size_t at = 0;
  while (at < bytes.size()) {
    std::string where = "map " + std::to_string(maps.size()) + " at byte " + std::to_string(at);
    if (bytes.size() - at < 4) {
      error = where + ": record length cut short";
      return false;
    }
    uint32_t length = readBE32(bytes, at);
    // Subtracting on the right avoids a sum that could wrap for a huge length.
    if (length > bytes.size() - at - 4) {
      error = where + ": record of " + std::to_string(length) + " bytes runs past the end";
      return false;
    }
    size_t p = at + 4;
    MapRecord m;
    if (length < 5) {
      error = where + ": record too short for its header";
      return false;
    }
    m.header0 = bytes[p];
    m.tilePicture = bytes[p + 1];
    m.attrBlock = bytes[p + 2];
    m.width = bytes[p + 3];
    m.height = bytes[p + 4];
    size_t cells = size_t(m.width) * size_t(m.height);
    if (cells > size_t(kMaxMapCells)) {
      error = where + ": " + std::to_string(m.width) + " x " + std::to_string(m.height) +
              " cells exceed " + std::to_string(kMaxMapCells);
      return false;
    }
    // The 10 is six exits and two 16-bit start values. That puts the exits at 5 + cells, the start
    // at 11 and 13 + cells, and `extra` at 15 + cells.
    if (length < 5 + cells + 10) {
      error = where + ": record too short for its cells, exits and start";
      return false;
    }
    m.cells.assign(bytes.begin() + long(p + 5), bytes.begin() + long(p + 5 + cells));
    for (size_t e = 0; e < size_t(kExitCount); ++e) m.exits[e] = bytes[p + 5 + cells + e];
    m.startX = uint16_t(readLE(bytes, p + 11 + cells, 2));
    m.startY = uint16_t(readLE(bytes, p + 13 + cells, 2));
    m.extra.assign(bytes.begin() + long(p + 15 + cells), bytes.begin() + long(p + length));
    maps.push_back(std::move(m));
    // Steps by the stored length, so `extra` may have any size.
    at = p + length;
  }
  return true;
}

bool readPlacements(const Bytes& bytes, std::vector<Placement>& placements, std::string& error) {
  placements.clear();
  if (bytes.size() < 4) {
    error = "placement file shorter than its 4-byte count";
    return false;
  }
  uint32_t n = readLE(bytes, 0, 4);
  if (n > uint32_t(kMaxPlacements)) {
    error = "placement count " + std::to_string(n) + " exceeds " + std::to_string(kMaxPlacements);
    return false;
  }
  // The count is capped at 860 by now, so the product stays small. Bytes after the last record are
  // ignored.
  if (bytes.size() < 4 + size_t(n) * 10) {
    error = "placement file holds fewer than its " + std::to_string(n) + " records";
    return false;
  }
  for (size_t j = 0; j < n; ++j) {
    size_t p = 4 + j * 10;
    Placement r;
    // The cast restores the sign: 0xFFFF becomes map -1.
    r.map = int16_t(readLE(bytes, p, 2));
    r.x = int16_t(readLE(bytes, p + 2, 2));
    r.y = int16_t(readLE(bytes, p + 4, 2));
    r.type = uint16_t(readLE(bytes, p + 6, 2));
    r.flags = bytes[p + 8];
    r.firstSlot = bytes[p + 9];
    placements.push_back(r);
  }
  return true;
}

Bytes writePlacements(const std::vector<Placement>& placements) {
  Bytes out;
  putLE(out, uint32_t(placements.size()), 4);
  for (const Placement& r : placements) {
    putLE(out, uint16_t(r.map), 2);
    putLE(out, uint16_t(r.x), 2);
    putLE(out, uint16_t(r.y), 2);
    putLE(out, r.type, 2);
    out.push_back(r.flags);
    out.push_back(r.firstSlot);
  }
  return out;
}

}  // namespace formats
