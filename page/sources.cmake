set(HUMPENFLUG_PAGE_SOURCES
    page/ResourceProvider.cpp)
