// The save file's MessagePack writer: the rarer forms, growth and the depth check.
#include "save/MessagePackWriter.h"

#include <algorithm>

#include "save/SaveFormatError.h"

namespace kestrum {

// Appends MessagePack values to one buffer, m_bytes, in which m_used marks the end of what is
// written. Integers, counts and texts take a form chosen by size. A record met again is copied
// from its earlier bytes by CopyRepeat; one written in full is bracketed by BeginRepeat and
// EndRepeat, which note its byte range, depth and met records in a hash table. m_path holds the
// open records, and bytes that were cut short because of them are not kept for copying.
void MessagePackWriter::Grow(size_t bytes) {
  // Within the reservation this only zero-fills the next step; past it the string doubles its
  // capacity. The slack lets a padded key be stored past the last byte.
  constexpr size_t kStep = 16384;
  const size_t needed = m_used + bytes + kPaddedBytes;
  // The size about doubles while small and then grows by 16384 beyond the need. Resizing can move
  // the buffer, so earlier pointers into it must not be used afterwards.
  m_bytes.resize(needed + std::min(kStep, needed));
}

// Picks the shortest form and returns its length; `p` needs room for 9 bytes. 200 becomes CC C8,
// and values from 0 up use the unsigned forms.
size_t MessagePackWriter::PutIntAt(char* p, int64_t value) {
  if (value >= 0) {
    const auto u = static_cast<uint64_t>(value);
    if (u <= 0x7F) {
      p[0] = static_cast<char>(u);
      return 1;
    }
    if (u <= 0xFF) {
      p[0] = static_cast<char>(0xCC);
      p[1] = static_cast<char>(u);
      return 2;
    }
    if (u <= 0xFFFF) {
      p[0] = static_cast<char>(0xCD);
      Store16(p + 1, static_cast<uint16_t>(u));
      return 3;
    }
    if (u <= 0xFFFFFFFFu) {
      p[0] = static_cast<char>(0xCE);
      Store32(p + 1, static_cast<uint32_t>(u));
      return 5;
    }
    p[0] = static_cast<char>(0xCF);
    Store64(p + 1, u);
    return 9;
  }
  // In two's complement the low bytes are already the narrower value: -5 is the single byte FB,
  // and -33 becomes D0 DF.
  const auto bits = static_cast<uint64_t>(value);
  if (value >= -32) {
    p[0] = static_cast<char>(bits);
    return 1;
  }
  if (value >= INT8_MIN) {
    p[0] = static_cast<char>(0xD0);
    p[1] = static_cast<char>(bits);
    return 2;
  }
  if (value >= INT16_MIN) {
    p[0] = static_cast<char>(0xD1);
    Store16(p + 1, static_cast<uint16_t>(bits));
    return 3;
  }
  if (value >= INT32_MIN) {
    p[0] = static_cast<char>(0xD2);
    Store32(p + 1, static_cast<uint32_t>(bits));
    return 5;
  }
  p[0] = static_cast<char>(0xD3);
  Store64(p + 1, bits);
  return 9;
}

// Has no one-byte form: a count of 3 would still take three bytes here. A count that does not fit
// throws before anything is stored.
size_t MessagePackWriter::PutLongHeaderAt(char* p, size_t count, uint8_t code16, uint8_t code32) {
  if (count <= 0xFFFF) {
    p[0] = static_cast<char>(code16);
    Store16(p + 1, static_cast<uint16_t>(count));
    return 3;
  }
  if (count <= 0xFFFFFFFFu) {
    p[0] = static_cast<char>(code32);
    Store32(p + 1, static_cast<uint32_t>(count));
    return 5;
  }
  throw SaveFormatError("a list or map of more than 2^32 entries cannot be saved");
}

void MessagePackWriter::WriteString(std::string_view utf8) {
  const size_t n = utf8.size();
  if (n > 0xFFFFFFFFu) throw SaveFormatError("a text of more than 4 GiB cannot be saved");
  // Five bytes cover the longest header. m_used moves only at the end, by the header's real
  // length.
  char* p = Room(5 + n);
  size_t header = 1;
  if (n <= 31) {
    p[0] = static_cast<char>(0xA0 + n);
  } else if (n <= 0xFF) {
    p[0] = static_cast<char>(0xD9);
    p[1] = static_cast<char>(n);
    header = 2;
  } else if (n <= 0xFFFF) {
    p[0] = static_cast<char>(0xDA);
    Store16(p + 1, static_cast<uint16_t>(n));
    header = 3;
  } else {
    p[0] = static_cast<char>(0xDB);
    Store32(p + 1, static_cast<uint32_t>(n));
    header = 5;
  }
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (n > 0) std::memcpy(p + header, utf8.data(), n);
  m_used += header + n;
}

void MessagePackWriter::Level::FailDepth() {
  throw SaveFormatError("the saved records nest deeper than " + std::to_string(kMaxSaveDepth) +
                        " levels; a record leads back to itself");
}

// Linear probing in a table whose size is a power of two: with 64 slots, address 0x1230 starts at
// slot 35. `record` must not be null, since null marks a free slot.
MessagePackWriter::Written* MessagePackWriter::Find(const void* record) {
  if (m_written.empty()) return nullptr;
  const size_t mask = m_written.size() - 1;
  for (size_t i = (reinterpret_cast<uintptr_t>(record) >> 4) & mask;; i = (i + 1) & mask) {
    if (m_written[i].record == record) return &m_written[i];
    if (m_written[i].record == nullptr) return nullptr;
  }
}

void MessagePackWriter::Remember(const Written& written) {
  // At least half the slots stay free, so every probe meets an empty one and ends. The 33rd entry
  // turns 64 slots into 128, and all entries are placed again because the mask changed.
  if ((m_writtenCount + 1) * 2 > m_written.size()) {
    std::vector<Written> old(std::max<size_t>(64, m_written.size() * 2));
    old.swap(m_written);
    m_writtenCount = 0;
    for (const Written& w : old)
      if (w.record) Remember(w);
  }
  const size_t mask = m_written.size() - 1;
  size_t i = (reinterpret_cast<uintptr_t>(written.record) >> 4) & mask;
  while (m_written[i].record != nullptr && m_written[i].record != written.record) i = (i + 1) & mask;
  // An address already present is overwritten with the newer range and does not count twice.
  if (m_written[i].record == nullptr) ++m_writtenCount;
  m_written[i] = written;
}

// On false nothing has been written and the caller must write the record in full.
bool MessagePackWriter::CopyRepeat(const void* record) {
  const Written* written = Find(record);
  if (written == nullptr) return false;
  // Written anew, it would nest as deep and fail the same way past the bound.
  if (m_depth + written->depth > kMaxSaveDepth) return false;
  // If a record met inside the earlier copy is open now, writing anew could be cut short at it, so
  // the old bytes cannot stand in.
  for (size_t i = written->metBegin; i < written->metEnd; ++i)
    if (OnPath(m_met[i])) return false;
  // The records around learn what this one met, as if it had been written anew.
  const size_t metBegin = written->metBegin;
  const size_t metEnd = written->metEnd;
  // Indexes stay good when push_back moves the list; iterators would not.
  for (size_t i = metBegin; i < metEnd; ++i) m_met.push_back(m_met[i]);
  if (m_depth + written->depth > m_peakDepth) m_peakDepth = m_depth + written->depth;
  const size_t start = written->start;
  const size_t size = written->size;
  char* p = Room(size);  // may move the buffer: the source is taken after
  std::memcpy(p, m_bytes.data() + start, size);
  m_used += size;
  return true;
}

// Pairs with one EndRepeat, innermost first, because m_openCut is a stack. The peak drops to the
// current depth so that this record's own depth can be measured.
MessagePackWriter::Repeat MessagePackWriter::BeginRepeat(const void* record) {
  const Repeat repeat{record, m_used, m_met.size(), m_depth, m_peakDepth};
  m_peakDepth = m_depth;
  m_openCut.push_back(false);
  return repeat;
}

void MessagePackWriter::EndRepeat(const Repeat& repeat) {
  const bool cut = m_openCut.back();
  m_openCut.pop_back();
  const int inside = m_peakDepth - repeat.depth;
  if (repeat.peakBefore > m_peakDepth) m_peakDepth = repeat.peakBefore;
  // A shortened record's bytes depend on what was open around it, so they are not remembered for
  // use elsewhere.
  if (cut) {
    // What encloses it was cut short too.
    if (!m_openCut.empty()) m_openCut.back() = true;
    return;
  }
  Remember({repeat.record, repeat.start, m_used - repeat.start, repeat.metBegin, m_met.size(), inside});
}

// Compares addresses, so two equal records at different places are not taken for one.
bool MessagePackWriter::OnPath(const void* record) const {
  for (const void* open : m_path)
    if (open == record) return true;
  return false;
}

void MessagePackWriter::EnterPath(const void* record) { m_path.push_back(record); }

// Marks only the innermost open repeat; EndRepeat passes the mark outwards as each one closes.
void MessagePackWriter::CutShort() {
  if (!m_openCut.empty()) m_openCut.back() = true;
}

// Gives the header and text just as WriteString stores them: "ab" becomes A2 61 62.
std::string MessagePackStringBytes(std::string_view utf8) {
  MessagePackWriter writer;
  writer.WriteString(utf8);
  return writer.TakeBytes();
}

}  // namespace kestrum
