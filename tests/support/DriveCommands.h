#pragma once

#include <iosfwd>

namespace pelvaro {

class Driver;

/// Reads one command a line and answers each with one line of JSON, until "quit" or the end of the input.
void runDriveCommands(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace pelvaro
