// Feeds files to a fuzz target's entry point, one run each, so that the
// ordinary build replays every committed corpus: what the fuzzer has found
// once, the test command keeps finding.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* datos, std::size_t tam);

// Targets without their own setup.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int*, char***) { return 0; }

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    for (int k = 1; k < argc; ++k) {
        std::ifstream archivo(argv[k], std::ios::binary);
        if (!archivo) {
            std::fprintf(stderr, "cannot read %s\n", argv[k]);
            return 1;
        }
        const std::string bytes{std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
        // Named first: a trap in the run leaves this as the last line.
        std::fprintf(stderr, "%s\n", argv[k]);
        LLVMFuzzerTestOneInput(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "%d inputs replayed\n", argc - 1);
    return 0;
}
