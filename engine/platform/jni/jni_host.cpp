/*
 * Calls static Java methods by name through JNI, from whichever thread asks. The constructor turns
 * class paths into lasting references; call and ask supply a signature and the call proper, and
 * withMethod does what surrounds it: joining the thread, finding the method, freeing local
 * references and clearing exceptions. Failures end up in complain.
 */
#include "engine/platform/jni/jni_host.h"

#include "engine/log.h"

namespace engine {
namespace {

/// Room for a call's arguments.
constexpr jint kLocalReferences = 16;

/// A thread that Java did not start has to join the machine before it calls, and to leave it before it ends.
class Guest {
 public:
  explicit Guest(JavaVM& machine) : machine(machine) {
    // As a daemon, the thread does not hold up the machine when that shuts down.
    machine.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr);
  }
  ~Guest() {
    if (env) machine.DetachCurrentThread();
  }

  JavaVM& machine;
  JNIEnv* env = nullptr;
};

JNIEnv* environment(JavaVM& machine) {
  JNIEnv* env = nullptr;
  // A thread that is already attached returns here and gets no Guest, so one that Java started is
  // not detached by us.
  if (machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
  // One for each thread: its destructor runs as the thread ends, and until then GetEnv succeeds on
  // later calls.
  thread_local const Guest guest(machine);
  return guest.env;
}

/// Returns whether an exception was pending.
bool clearException(JNIEnv& env) {
  const bool pending = env.ExceptionCheck();
  if (pending) env.ExceptionClear();
  return pending;
}

}  // namespace

JniHost::JniHost(JavaVM& machine, std::initializer_list<const char*> classPaths) : machine(machine) {
  JNIEnv& env = *environment(machine);
  for (const char* path : classPaths) {
    const jclass found = env.FindClass(path);
    // A class that is not found leaves an exception, which must go before the next lookup. The
    // class is left out, and calls to it are complained of later.
    if (clearException(env)) continue;
    // A local reference is good only in this thread and until the native call returns; a global
    // one serves every thread.
    classes[path] = static_cast<jclass>(env.NewGlobalRef(found));
    env.DeleteLocalRef(found);
  }
}

template <class Use>
void JniHost::withMethod(Method method, const std::string& signature, Use use) {
  const auto owner = classes.find(method.classPath);
  if (owner == classes.end()) return complain(method, "no such class");
  JNIEnv* env = environment(machine);
  if (!env) return complain(method, "this thread cannot join the machine");

  const jmethodID id = env->GetStaticMethodID(owner->second, method.name, signature.c_str());
  if (clearException(*env)) return complain(method, "no such method");

  // The frame loop may never return to Java, which is when local references would go by themselves.
  if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
    // May return with an exception pending; PopLocalFrame is among the few JNI functions allowed
    // in that state.
    use(*env, owner->second, id);
    env->PopLocalFrame(nullptr);
  }
  // Also reached if the frame could not be pushed, since that leaves an OutOfMemoryError pending.
  if (clearException(*env)) complain(method, "it threw an exception");
}

void JniHost::call(Method method, const std::vector<std::string>& arguments) {
  std::string signature = "(";
  // Two arguments give "(Ljava/lang/String;Ljava/lang/String;)V" once the end is added.
  for (std::size_t i = 0; i < arguments.size(); ++i) signature += "Ljava/lang/String;";
  withMethod(method, signature + ")V", [&](JNIEnv& env, jclass owner, jmethodID id) {
    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
      values.push_back({.l = env.NewStringUTF(argument.c_str())});
      // A string that could not be made leaves an exception pending, and no method may be called
      // then; withMethod clears and logs it.
      if (!values.back().l) return;
    }
    env.CallStaticVoidMethodA(owner, id, values.data());
  });
}

bool JniHost::ask(Method method) {
  bool answer = false;
  withMethod(method, "()Z", [&](JNIEnv& env, jclass owner, jmethodID id) {
    const jboolean result = env.CallStaticBooleanMethod(owner, id);
    // After an exception the result means nothing, so the answer stays false.
    answer = !env.ExceptionCheck() && result == JNI_TRUE;
  });
  return answer;
}

void JniHost::complain(Method method, const char* why) {
  const std::string line = std::string("Call to ") + method.classPath + '.' + method.name + " failed: " + why;
  const std::scoped_lock lock(complaintsMutex);
  // The reason is part of the line, so a method that fails in a new way is logged again.
  if (complaints.insert(line).second) logLine(line);
}

}  // namespace engine
