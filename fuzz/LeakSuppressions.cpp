// In the fuzz build each target checks for leaks after its inputs and at its end, by
// ctest or run by hand, with the suppressions of lsan.supp, so that it stops only on a
// leak of ours.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" DOVIZERO_LSAN_SUPPRESSIONS;
}
