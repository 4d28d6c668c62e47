#pragma once

// Large pages for the search's table. The processor finds where a page of
// memory lies through a small cache of translations; the table's 32 MiB in
// pages of 4 KiB need thousands of them, and a search reads the table all
// over, so most of its reads miss that cache. In pages of 2 MiB the whole
// table needs sixteen. Linux hands out such pages to memory that asks for
// them where its setting of transparent large pages allows it.

#include <cstddef>
#include <string>

constexpr std::size_t LargePageBytes = std::size_t(2) << 20;

// Whether the setting, as the system shows it (the choices with the one in
// force in brackets: "always [madvise] never"), gives large pages to memory
// that asks for them.
bool LargePagesOffered(const std::string& setting);

// This system's setting, "" where it has none.
std::string LargePageSetting();

// Whether this system offers them, read once.
bool LargePagesOffered();

// Asks for large pages for the memory [at, at + bytes), both on a multiple
// of LargePageBytes. Only a request: without the pages the memory is the
// same, in small pages.
void AskForLargePages(void* at, std::size_t bytes);
