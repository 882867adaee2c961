// msgpack-c 4.0 as the benchmark's second baseline: msgpack_unpack_next into its zone (texts stay
// views into the bytes), msgpack_pack_object into an sbuffer.
#include "tools/bench-save-codec/MsgpackCBaseline.h"

#include <msgpack.h>

#include <cstdlib>

struct MsgpackCBaseline::Tree {
  msgpack_unpacked unpacked;
};

// The tree's strings point into `bytes`, so the caller must keep them alive for as long as Encode
// may run.
MsgpackCBaseline::MsgpackCBaseline(std::string_view bytes) : m_tree(std::make_unique<Tree>()) {
  msgpack_unpacked_init(&m_tree->unpacked);
  size_t offset = 0;
  // Bytes after the first value are ignored, as `offset` is not checked against the size.
  if (msgpack_unpack_next(&m_tree->unpacked, bytes.data(), bytes.size(), &offset) != MSGPACK_UNPACK_SUCCESS)
    std::abort();
}

// Frees the zone holding the tree's nodes, before m_tree releases the struct itself.
MsgpackCBaseline::~MsgpackCBaseline() { msgpack_unpacked_destroy(&m_tree->unpacked); }

size_t MsgpackCBaseline::Encode(size_t reserve) const {
  msgpack_sbuffer buffer;
  msgpack_sbuffer_init(&buffer);
  // From malloc, because the sbuffer grows with realloc and is destroyed with free.
  buffer.data = static_cast<char*>(std::malloc(reserve));
  // With alloc at 0 after a failed malloc, the first write allocates a buffer itself.
  buffer.alloc = buffer.data ? reserve : 0;
  msgpack_packer packer;
  msgpack_packer_init(&packer, &buffer, msgpack_sbuffer_write);
  msgpack_pack_object(&packer, m_tree->unpacked.data);
  const size_t size = buffer.size;
  msgpack_sbuffer_destroy(&buffer);
  return size;
}
