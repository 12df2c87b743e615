// A value copied into another process's memory, as the system places a message's structure there.
#pragma once

#include <windows.h>

namespace e2e {

// Copied in when made, read back on asking, freed with it.
template <class T>
class RemoteValue {
 public:
  RemoteValue(HANDLE process, const T& value)
      : process_(process), at_(VirtualAllocEx(process, nullptr, sizeof(T), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
    written_ = at_ && WriteProcessMemory(process_, at_, &value, sizeof(T), nullptr);
  }
  ~RemoteValue() {
    if (at_) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
  }
  RemoteValue(const RemoteValue&) = delete;
  RemoteValue& operator=(const RemoteValue&) = delete;

  // Where the value stands in the other process; 0 when it could not be put there.
  LPARAM Pointer() const { return written_ ? reinterpret_cast<LPARAM>(at_) : 0; }
  T Read() const {
    T value{};
    if (at_) ReadProcessMemory(process_, at_, &value, sizeof(T), nullptr);
    return value;
  }

 private:
  HANDLE process_;
  void* at_;
  bool written_ = false;
};

}  // namespace e2e
