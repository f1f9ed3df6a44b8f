#include "platform/prefs_store.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

PrefsBackend* attached = nullptr;

// A key holding another type reads as that type's default, like an absent key.
template <class T>
T ReadAs(const std::string& key) {
  const auto value = PrefsStore::Backend().Read(key);
  if (!value) return T{};
  if (const T* typed = std::get_if<T>(&*value)) return *typed;
  return T{};
}

}  // namespace

std::int32_t PrefsStore::GetInt(const std::string& key) { return ReadAs<std::int32_t>(key); }

float PrefsStore::GetFloat(const std::string& key) { return ReadAs<float>(key); }

std::string PrefsStore::GetString(const std::string& key) { return ReadAs<std::string>(key); }

void PrefsStore::SetInt(const std::string& key, std::int32_t value) { Backend().Write(key, value); }

void PrefsStore::SetFloat(const std::string& key, float value) { Backend().Write(key, value); }

void PrefsStore::SetString(const std::string& key, const std::string& value) { Backend().Write(key, value); }

bool PrefsStore::HasKey(const std::string& key) { return Backend().Read(key).has_value(); }

void PrefsStore::DeleteKey(const std::string& key) { Backend().Delete(key); }

void PrefsStore::Attach(PrefsBackend* backend) { attached = backend; }

PrefsBackend& PrefsStore::Backend() {
  // Running without a store would silently lose progress, so this is a hard stop in every build.
  if (attached == nullptr) {
    std::fputs("PrefsStore used before a backend was attached (call PrefsStore::Attach first)\n", stderr);
    std::abort();
  }
  return *attached;
}

}  // namespace platform
