// The entry of a fuzz target in the ordinary build, in libFuzzer's place: runs
// the target on the empty input, as libFuzzer does first, then on each file
// named and on each file of each folder named (by name; a folder that does not
// exist holds none). Each input is named before it runs, so that when the
// target aborts on a finding the last name is the input's. Fails when the
// target returns anything but 0, when a file cannot be read, and when there
// was no file to replay.
//   fuzz-<target> PATH...

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> inputsOf(const char* argument)
{
    const std::filesystem::path path(argument);
    std::error_code error;
    if (!std::filesystem::is_directory(path, error))
        return std::filesystem::exists(path, error) ? std::vector<std::filesystem::path>{path}
                                                    : std::vector<std::filesystem::path>{};
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path, error))
        if (entry.is_regular_file(error))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The input in a buffer of exactly its size, as libFuzzer hands it over, so
// that a read past its end is one past the allocation.
bool replay(const std::string& name, const std::vector<char>& bytes)
{
    std::fprintf(stderr, "fuzz replay: %s (%zu bytes)\n", name.c_str(), bytes.size());
    std::fflush(stderr);
    const std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.empty() ? 1 : bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), data.get());
    const int result = LLVMFuzzerTestOneInput(data.get(), bytes.size());
    if (result != 0)
        std::fprintf(stderr, "fuzz replay: %s returned %d\n", name.c_str(), result);
    return result == 0;
}

} // namespace

int main(int argc, char** argv)
{
    bool passed = replay("the empty input", {});
    size_t replayed = 0;
    for (int index = 1; index < argc; ++index) {
        for (const std::filesystem::path& path : inputsOf(argv[index])) {
            std::ifstream file(path, std::ios::binary);
            std::vector<char> bytes;
            if (file.is_open())
                bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            if (!file.is_open() || file.bad()) {
                std::fprintf(stderr, "fuzz replay: %s cannot be read\n", path.c_str());
                passed = false;
                continue;
            }
            passed = replay(path.string(), bytes) && passed;
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "fuzz replay: no input file to replay\n");
        return 1;
    }
    std::fprintf(stderr, "fuzz replay: %zu files %s\n", replayed, passed ? "passed" : "did not all pass");
    return passed ? 0 : 1;
}
