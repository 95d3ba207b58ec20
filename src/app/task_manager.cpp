/*
 * Owns the tasks it runs, deleting them on removal or at its own end.
 */
#include "app/task_manager.h"

#include <algorithm>

namespace kelp_lib {

Lib_TaskManager::~Lib_TaskManager() {
  for (TaskObject* task : tasks) delete task;
}

void Lib_TaskManager::addScene(int number, TaskObject* task) {
  task->number = number;
  task->manager = owner;
  // The task is not yet in the list while its init runs.
  task->init();
  tasks.push_back(task);
}

void Lib_TaskManager::remove(TaskObject* task) {
  auto it = std::find(tasks.begin(), tasks.end(), task);
  if (it == tasks.end()) return;
  tasks.erase(it);
  delete task;
}

void Lib_TaskManager::update() {
  // An index stays usable when push_back reallocates.
  for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i]->update();
}

}  // namespace kelp_lib
