// A stand-in for a program of the tool runtime: "--version" prints the text
// after the marker, which the tests overwrite in a copy of this file (yt-dlp's
// date, "deno 2.1.4", "Tor version 0.4.8.13."). Any other call fails.

#include <cstdio>
#include <cstring>

// Writable, so the compiler keeps it whole in the file.
char fakeRuntimeToolText[128] = "QUORVEX-FAKE-TOOL-OUTPUT=2025.01.15";

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts(fakeRuntimeToolText + 25);
        return 0;
    }
    std::fputs("unexpected arguments\n", stderr);
    return 3;
}
