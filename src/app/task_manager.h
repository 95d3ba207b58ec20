#pragma once
// A small list of tasks run once per engine frame; the list may change while it is walked.
#include <vector>

namespace kelp_lib {

class Lib_TaskManager {
 public:
  class TaskObject {
   public:
    virtual ~TaskObject() = default;
    virtual void init() = 0;
    virtual void update() = 0;
    virtual void exit() = 0;

    Lib_TaskManager* manager = nullptr;
    int number = 0;
  };

  Lib_TaskManager() = default;
  Lib_TaskManager(const Lib_TaskManager&) = delete;
  Lib_TaskManager& operator=(const Lib_TaskManager&) = delete;
  ~Lib_TaskManager();

  void addScene(int number, TaskObject* task);
  // Appends a task that is already set up (the start task hands the applet over this way).
  void append(TaskObject* task) { tasks.push_back(task); }
  // Destroys `task` and removes its entry; the entries behind it move up.
  void remove(TaskObject* task);
  // One frame: update every task, reading the list's length again before each step.
  void update();

  Lib_TaskManager* owner = nullptr;
  std::vector<TaskObject*> tasks;
};

}  // namespace kelp_lib
