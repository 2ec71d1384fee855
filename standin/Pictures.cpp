#include "standin/Pictures.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace pelvaro::standin {
namespace {

namespace fs = std::filesystem;

/// The build puts the programs in bin/ and the drawn pictures in art/ beside it.
fs::path pictureFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "art";
}

}  // namespace

WebReply pictureReply(std::string_view name) {
    static const fs::path folder = pictureFolder();
    std::ifstream file(folder / name, std::ios::binary);
    if (!file) return {"", "text/plain", 404};
    return {{std::istreambuf_iterator<char>(file), {}}, "image/png"};
}

}  // namespace pelvaro::standin
