#pragma once
#include <cstdint>
#include <string>

// Pins a data table to rows written out apart from the code that builds it: the table is dumped as
// text, one row a line, and the dump's FNV-1a digest (64 bits) is compared with the digest of the
// same dump made from the rows as written down. A failing test prints the dump, so the wrong row
// can be found by reading it against the written rows.
std::uint64_t tableDigest(const std::string& dump);

// One field of a dump line: a line feed inside a text is written as the two characters \n.
std::string dumpField(const std::string& text);
