#include "file_order.h"

#include <deque>
#include <map>

#include <gio/gio.h>

namespace loomwell {

namespace {

struct Job {
  std::string key;
  std::function<Answer()> work;
  Reply reply;
  Answer answer;
};

// The jobs of each file still to answer, the running one first. Only the main loop touches it.
std::map<std::string, std::deque<Job*>>& lines() {
  static std::map<std::string, std::deque<Job*>> by_file;
  return by_file;
}

void start(Job* job);

void finished(GObject*, GAsyncResult*, gpointer data) {
  std::unique_ptr<Job> job(static_cast<Job*>(data));
  auto line = lines().find(job->key);
  line->second.pop_front();
  if (line->second.empty()) lines().erase(line);
  else start(line->second.front());
  job->reply(std::move(job->answer));
}

void start(Job* job) {
  // The task answers in the main context it was made in: the main loop's.
  GTask* task = g_task_new(nullptr, nullptr, finished, job);
  g_task_set_task_data(task, job, nullptr);
  g_task_run_in_thread(task, [](GTask* running, gpointer, gpointer data, GCancellable*) {
    Job& job = *static_cast<Job*>(data);
    job.answer = job.work();
    g_task_return_boolean(running, TRUE);
  });
  g_object_unref(task);
}

}  // namespace

void in_file_order(const std::string& key, std::function<Answer()> work, Reply reply) {
  auto* job = new Job{key, std::move(work), std::move(reply), Answer::none()};
  std::deque<Job*>& line = lines()[key];
  line.push_back(job);
  if (line.size() == 1) start(job);
}

}  // namespace loomwell
