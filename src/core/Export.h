#pragma once

/// Marks what libpelorn offers to applications. Everything else stays inside the library.
#define PELORN_EXPORT __attribute__((visibility("default")))
