#pragma once
// The record layer's one entry point: an operation number, the table and the
// operation's arguments. Every operation rebuilds the table's description
// when it was released, refuses what the table's state does not allow,
// runs, commits the file unless it is in a transaction, and leaves the error
// code that errorCode() reads (0 on success; the operations that only report
// a value keep the previous code when they succeed).
#include <cstdint>
#include <string>

namespace rl {

class Table;

namespace op {
inline constexpr int ADD = 1;
inline constexpr int BUILDfile = 3;
inline constexpr int CLOSE = 7;
inline constexpr int COMMIT = 8;
inline constexpr int COPY = 9;
inline constexpr int CREATE = 10;
inline constexpr int DELETE = 11;
inline constexpr int GETfileptr = 16;
inline constexpr int LOCKfilesec = 21;
inline constexpr int LOGOUT = 22;
inline constexpr int NAME = 23;
inline constexpr int NEXT = 24;
inline constexpr int OPEN = 25;
inline constexpr int POINTERfile = 27;
inline constexpr int PUT = 30;
inline constexpr int PREVIOUS = 31;
inline constexpr int RECORDSfile = 32;
inline constexpr int RECORDSkey = 33;
inline constexpr int ROLLBACK = 40;
inline constexpr int SETfile = 41;
inline constexpr int SETkey = 44;
inline constexpr int SETkeykey = 45;
inline constexpr int UNLOCK = 50;
inline constexpr int BYTES = 52;
inline constexpr int SEND = 60;
inline constexpr int POSITIONfile = 61;
inline constexpr int POSITIONkey = 62;
inline constexpr int RESETfile = 63;
inline constexpr int RESETkey = 64;
inline constexpr int NOMEMO = 65;
inline constexpr int REGETfile = 66;
inline constexpr int REGETkey = 67;
inline constexpr int QUERY_VIEW = 74;
} // namespace op

// Open modes: access in bits 0-1, sharing in bits 4-6.
namespace openmode {
inline constexpr std::uint8_t ReadOnly = 0x00;
inline constexpr std::uint8_t WriteOnly = 0x01;
inline constexpr std::uint8_t ReadWrite = 0x02;
inline constexpr std::uint8_t DenyAll = 0x10;
inline constexpr std::uint8_t DenyWrite = 0x20;
inline constexpr std::uint8_t DenyRead = 0x30;
inline constexpr std::uint8_t DenyNone = 0x40;
// How the program opens its files: read and write, others may only read.
inline constexpr std::uint8_t Program = ReadWrite | DenyWrite;
} // namespace openmode

struct OperationArgs {
  int key = 0;            // key number (key operations)
  std::int32_t recno = 0; // GETfileptr
  std::uint8_t mode = 0;  // OPEN
  std::string text;       // COPY target, SEND request, RESET/REGET position
  int seconds = 0;        // LOCKfilesec
};

struct OperationResult {
  int error = 0;
  std::int64_t value = 0; // counts, record numbers, BYTES, QUERY_VIEW
  std::string text;       // NAME, SEND, POSITIONfile, POSITIONkey
};

OperationResult fileOperation(int operation, Table &table, const OperationArgs &args = {});

// The error left by the last operation, its text, and for 90 the file error
// code (the consistency check's number) and the file error text.
int errorCode();
std::string errorCodeText();
std::string fileErrorCode();
std::string fileError();
// The file a 90 was met in; empty when it is not known (a failed open).
std::string fileErrorPath();

} // namespace rl
