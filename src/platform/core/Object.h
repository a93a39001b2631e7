#pragma once
// Common base of everything a Value can refer to, and the lifetime token that
// lets registries drop callbacks of objects that no longer exist.

#include <memory>
#include <string>

namespace platform {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Name of the object's class for log lines and tree dumps.
    virtual std::string className() const { return "Object"; }
};

/// Owned by an object; callbacks registered on its behalf keep only a weak view
/// of it, so once the object is gone they are skipped and dropped.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<const void> watch() const { return token_; }
    /// Ends the lifetime early (an explicit teardown); later watches are already expired.
    void end() { token_.reset(); }
    bool alive() const { return static_cast<bool>(token_); }

private:
    std::shared_ptr<char> token_;
};

/// Base for classes whose member callbacks must never run after they die.
class Trackable {
public:
    const Lifetime& lifetime() const { return lifetime_; }

protected:
    Lifetime lifetime_;
};

}  // namespace platform
