// The libraries the loader's test loads: the same entry point in each, built three ways in CMake.
extern "C" __attribute__((visibility("default"))) int VornidelFixtureEntry() {
    return 1;
}
