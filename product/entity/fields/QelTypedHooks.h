#pragma once

// A typed view over another typed view has a hook per level, each of its own class, and both run
// (the base level first): the outer hook hides the inner one on purpose, so Clang's warning of a
// hidden virtual is silenced between these two marks.
#if defined(__clang__)
#define QEL_TYPED_HOOKS_BEGIN()                                                                                        \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Woverloaded-virtual\"")
#define QEL_TYPED_HOOKS_END() _Pragma("clang diagnostic pop")
#else
#define QEL_TYPED_HOOKS_BEGIN()
#define QEL_TYPED_HOOKS_END()
#endif
