#pragma once
// One object per thread and per use (the Tag), for scratch buffers and caches that would cost an
// allocation or a parse on every call. On Windows each thread's object is made on the heap and
// left there when the thread ends: MinGW frees a thread's emulated TLS block before it runs the
// destructors of its thread_local objects, so a thread_local std::string crashed every parallel
// re-run's thread at exit. The leak is one object per thread ever started.
namespace quorvel {

template <class Tag, class T> T& perThreadObject() {
#ifdef _WIN32
    thread_local T* object = nullptr;
    if (object == nullptr)
        object = new T();
    return *object;
#else
    thread_local T object;
    return object;
#endif
}

} // namespace quorvel
