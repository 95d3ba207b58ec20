/*
 * Holds the one shared instance, built on the first getInstance call.
 */
#include "app/global_data_manager.h"

GlobalDataManager* GlobalDataManager::getInstance() {
  static GlobalDataManager manager;
  return &manager;
}
