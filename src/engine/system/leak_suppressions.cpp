// The graphics driver is unloaded with some of its memory still allocated. That is not the game's leak, and by the time
// the sanitizer looks, the driver no longer has a name.

#if __has_feature(address_sanitizer)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
