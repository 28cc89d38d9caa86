#pragma once
// The one result type of the core: success, or a failure carrying the text the
// user should see (naming the file and the reason where a file is involved).
#include <optional>
#include <string>
#include <utility>

namespace quarvel {

class Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !m_message.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& message() const
    {
        static const std::string none;
        return m_message ? *m_message : none;
    }

private:
    Status() = default;
    explicit Status(std::string message) : m_message(std::move(message)) {}
    std::optional<std::string> m_message;
};

template <class T> class Result {
public:
    Result(T value) : m_value(std::move(value)) {}           // NOLINT(google-explicit-constructor)
    Result(Status failure) : m_status(std::move(failure)) {} // NOLINT(google-explicit-constructor)

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *m_value; }
    const T& value() const { return *m_value; }
    T& operator*() { return *m_value; }
    T* operator->() { return &*m_value; }
    const Status& status() const { return m_status; }
    const std::string& message() const { return m_status.message(); }

private:
    std::optional<T> m_value;
    Status m_status = Status::success();
};

} // namespace quarvel
