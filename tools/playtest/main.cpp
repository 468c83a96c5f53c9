/*
 * Runs the script named by the one argument, or standard input for "-", and exits with the number
 * of its ScriptResult. Wrong usage and an unreadable file share the number of badScript.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "playtest/script.h"

int main(int argc, char** argv) {
  using namespace talven;
  constexpr int misuse = static_cast<int>(ScriptResult::badScript);
  if (argc != 2) {
    std::cerr << "usage: playtest SCRIPT   (- reads standard input)\n";
    return misuse;
  }

  const std::string name = argv[1];
  std::ifstream file;
  if (name != "-") {
    file.open(name);
    // Opening a directory for reading can succeed on Linux, so the stream's state alone does not
    // rule one out.
    if (!file || std::filesystem::is_directory(name)) {
      std::cerr << name << ": cannot be read\n";
      return misuse;
    }
  }
  return static_cast<int>(runScript(name == "-" ? std::cin : file, name, std::cout, std::cerr));
}
