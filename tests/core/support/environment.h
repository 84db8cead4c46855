#pragma once
// Sets or unsets an environment variable for a test and puts the old value back after. Values
// are UTF-8; on Windows they go through the wide environment, as a user name with accents does.
#include <cstdlib>
#include <optional>
#include <string>

#ifdef _WIN32
#include <filesystem>
#endif

namespace quorvel::test {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        old_ = get(name);
        set(value);
    }
    ~ScopedVariable() { set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
#ifdef _WIN32
    static std::wstring wide(const std::string& utf8) {
        return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
    }
    static std::optional<std::string> get(const char* name) {
        const wchar_t* value = _wgetenv(wide(name).c_str());
        if (value == nullptr)
            return std::nullopt;
        const std::u8string text = std::filesystem::path(value).u8string();
        return std::string(text.begin(), text.end());
    }
    void set(const std::optional<std::string>& value) {
        // An empty value removes the variable on Windows; the tests treat both alike.
        _wputenv_s(wide(name_).c_str(), value ? wide(*value).c_str() : L"");
    }
#else
    static std::optional<std::string> get(const char* name) {
        if (const char* value = std::getenv(name))
            return std::string(value);
        return std::nullopt;
    }
    void set(const std::optional<std::string>& value) {
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
    }
#endif
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace quorvel::test
