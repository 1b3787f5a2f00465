#include "file_order.h"

#include <deque>
#include <map>

#include <gio/gio.h>

namespace loomwell {

namespace {

// One piece of work off the main loop, with its answer until the main loop takes it.
struct Errand {
  std::function<Answer()> work;
  Reply reply;
  Answer answer;
};

}  // namespace

void off_main_loop(std::function<Answer()> work, Reply reply) {
  auto* errand = new Errand{std::move(work), std::move(reply), Answer::none()};
  // The task answers in the main context it was made in: the main loop's.
  GTask* task = g_task_new(nullptr, nullptr, [](GObject*, GAsyncResult*, gpointer data) {
    std::unique_ptr<Errand> done(static_cast<Errand*>(data));
    done->reply(std::move(done->answer));
  }, errand);
  g_task_set_task_data(task, errand, nullptr);
  g_task_run_in_thread(task, [](GTask* running, gpointer, gpointer data, GCancellable*) {
    Errand& errand = *static_cast<Errand*>(data);
    errand.answer = errand.work();
    g_task_return_boolean(running, TRUE);
  });
  g_object_unref(task);
}

namespace {

struct Job {
  std::string key;
  std::function<Answer()> work;
  Reply reply;
};

// The jobs of each file still to answer, the running one first. Only the main loop touches it.
std::map<std::string, std::deque<Job*>>& lines() {
  static std::map<std::string, std::deque<Job*>> by_file;
  return by_file;
}

void start(Job* job) {
  off_main_loop(job->work, [job](Answer answer) {
    std::unique_ptr<Job> done(job);
    auto line = lines().find(done->key);
    line->second.pop_front();
    if (line->second.empty()) lines().erase(line);
    else start(line->second.front());
    done->reply(std::move(answer));
  });
}

}  // namespace

void in_file_order(const std::string& key, std::function<Answer()> work, Reply reply) {
  auto* job = new Job{key, std::move(work), std::move(reply)};
  std::deque<Job*>& line = lines()[key];
  line.push_back(job);
  if (line.size() == 1) start(job);
}

}  // namespace loomwell
