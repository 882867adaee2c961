// msgpack-c's generic tree of one MessagePack value, kept in a file of its own: its C headers and
// msgpack-cxx's declare the same version functions differently and cannot share a source file.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

class MsgpackCBaseline {
 public:
  // The tree of the value the bytes begin with; aborts when they hold none.
  explicit MsgpackCBaseline(std::string_view bytes);
  ~MsgpackCBaseline();
  MsgpackCBaseline(const MsgpackCBaseline&) = delete;
  MsgpackCBaseline& operator=(const MsgpackCBaseline&) = delete;

  // Packs the tree into a buffer of `reserve` bytes (grown if needed); returns the bytes packed.
  size_t Encode(size_t reserve) const;

 private:
  struct Tree;
  std::unique_ptr<Tree> m_tree;
};
