#pragma once
// The command line of the example hosts: [--help] [DATABASE].
#include <cstdio>
#include <cstring>
#include <string>

// -1 to go on with path set (left as it is without an argument); otherwise the exit code:
// 0 after --help, 2 after anything else that is not one file name.
inline int ParseHostArgs(int argc, char** argv, std::string& path, void (*usage)(FILE*)) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            usage(stdout);
            return 0;
        }
        if (argv[i][0] == '-' || i + 1 < argc) {
            usage(stderr);
            return 2;
        }
        path = argv[i];
    }
    return -1;
}
