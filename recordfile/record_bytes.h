#pragma once
// The bytes of one record (header and data). Most records of a tree are
// short (key records, separators, counters): up to kInline bytes they are
// held inside the object, so a page's records lie together in one array and
// a search through them touches no other memory. Longer ones (data records)
// live on the heap. The object holds no pointer into itself, so its bytes may
// be moved elsewhere whole (pages shift their records that way).
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace rl {

class RecordBytes {
public:
  static constexpr std::size_t kInline = 64;

  RecordBytes() = default;
  RecordBytes(std::string_view bytes) { assign(bytes); }
  RecordBytes(const std::string &bytes) : RecordBytes(std::string_view(bytes)) {}
  RecordBytes(const char *bytes) : RecordBytes(std::string_view(bytes)) {}
  RecordBytes(const RecordBytes &other) : RecordBytes(other.view()) {}
  RecordBytes(RecordBytes &&other) noexcept { take(other); }
  RecordBytes &operator=(const RecordBytes &other) {
    if (this != &other) assign(other.view());
    return *this;
  }
  RecordBytes &operator=(RecordBytes &&other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  ~RecordBytes() { release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char *data() const { return onHeap() ? heap() : local_; }
  char *data() { return onHeap() ? heap() : local_; }
  char operator[](std::size_t at) const { return data()[at]; }
  char &operator[](std::size_t at) { return data()[at]; }
  const char *begin() const { return data(); }
  const char *end() const { return data() + size_; }
  std::string_view view() const { return {data(), size_}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  std::string_view substr(std::size_t at, std::size_t n = std::string_view::npos) const {
    return view().substr(at, n);
  }

  void assign(std::string_view bytes) {
    reserveExact(bytes.size(), false);
    if (!bytes.empty()) std::memmove(data(), bytes.data(), bytes.size());
    size_ = static_cast<std::uint32_t>(bytes.size());
  }
  void append(std::string_view bytes) {
    const std::size_t at = size_;
    resizeUninitialized(at + bytes.size());
    if (!bytes.empty()) std::memcpy(data() + at, bytes.data(), bytes.size());
  }
  // New bytes are zero.
  void resize(std::size_t n) {
    const std::size_t old = size_;
    resizeUninitialized(n);
    if (n > old) std::memset(data() + old, 0, n - old);
  }
  // Sets the size without clearing new bytes: the caller fills them.
  void resizeUninitialized(std::size_t n) {
    reserveExact(n, true);
    size_ = static_cast<std::uint32_t>(n);
  }
  // Overwrites n bytes at `at` with bytes of the same length.
  void overwrite(std::size_t at, std::string_view bytes) {
    std::memcpy(data() + at, bytes.data(), bytes.size());
  }
  void clear() { size_ = 0; }

  friend bool operator==(const RecordBytes &a, const RecordBytes &b) {
    return a.view() == b.view();
  }
  friend bool operator==(const RecordBytes &a, std::string_view b) { return a.view() == b; }
  friend std::ostream &operator<<(std::ostream &out, const RecordBytes &bytes) {
    return out << bytes.view();
  }

private:
  bool onHeap() const { return capacity_ != 0; }
  char *heap() const {
    char *at;
    std::memcpy(&at, local_, sizeof at);
    return at;
  }
  void setHeap(char *at, std::size_t capacity) {
    std::memcpy(local_, &at, sizeof at);
    capacity_ = static_cast<std::uint32_t>(capacity);
  }
  std::size_t capacity() const { return onHeap() ? capacity_ : kInline; }
  // Makes room for n bytes; keep tells whether the present bytes must stay.
  void reserveExact(std::size_t n, bool keep) {
    if (n <= capacity()) return;
    char *grown = new char[n];
    if (keep && size_) std::memcpy(grown, data(), size_);
    release();
    setHeap(grown, n);
  }
  void release() {
    if (onHeap()) delete[] heap();
    capacity_ = 0;
  }
  // Copies the whole inline area, a fixed size the compiler moves in a few
  // wide stores: records shift by the dozen when one is inserted in a page.
  void take(RecordBytes &other) {
    size_ = other.size_;
    capacity_ = other.capacity_;
    std::memcpy(local_, other.local_, kInline);
    other.size_ = other.capacity_ = 0;
  }

  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0; // 0: the bytes are in local_
  char local_[kInline];
};

} // namespace rl
