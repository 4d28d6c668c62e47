/*
 * Reads Linux's setting for transparent large pages and passes requests for them on; elsewhere the
 * setting stays empty and a request does nothing.
 */
#include "large_pages.h"

#include <fstream>
#if defined(__linux__)
#include <sys/mman.h>
#endif

bool LargePagesOffered(const std::string& setting)
{
    // "always [madvise] never" matches, "always madvise [never]" does not.
    return setting.find("[always]") != std::string::npos || setting.find("[madvise]") != std::string::npos;
}

std::string LargePageSetting()
{
    std::string setting;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    // An unreadable file leaves the setting empty, which counts as not offered.
    std::getline(file, setting);
#endif
    return setting;
}

bool LargePagesOffered()
{
    static const bool offered = LargePagesOffered(LargePageSetting());
    return offered;
}

void AskForLargePages(void* at, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(at, bytes, MADV_HUGEPAGE);
#else
    (void)at;
    (void)bytes;
#endif
}
