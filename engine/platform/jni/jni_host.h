#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/platform/host.h"

namespace engine {

/// A Java program as the host. Any thread may call. A call that fails or throws is logged once, and no call leaves an
/// exception pending or a reference behind.
class JniHost : public Host {
 public:
  /// Make it in `JNI_OnLoad`: only there is the program's own class loader sure to be asked, so that is when its
  /// classes are looked up. They are kept for the life of the process.
  JniHost(JavaVM& machine, std::initializer_list<const char*> classPaths);

  void call(Method method, const std::vector<std::string>& arguments) override;
  bool ask(Method method) override;

 private:
  /// Looks a method up and hands it to `use(JNIEnv&, jclass, jmethodID)`.
  template <class Use>
  void withMethod(Method method, const std::string& signature, Use use);
  void complain(Method method, const char* why);

  JavaVM& machine;
  std::map<std::string, jclass, std::less<>> classes;
  std::mutex complaintsMutex;
  std::set<std::string> complaints;
};

}  // namespace engine
