#pragma once

/// Registers the benchmarks of reading picture files through the library: "picture/photo", a JPEG photo, and
/// "picture/png", a PNG of more than 64 MiB decoded, each beside the format's own library reading the same file
/// ("picture/photo_libjpeg", "picture/png_libpng"), and "picture/hostile/<name>" for each hostile file of the tests,
/// which the photo, as large a file, measures. The files are written on first use, in the temporary directory.
void RegisterPictureBenchmarks();
