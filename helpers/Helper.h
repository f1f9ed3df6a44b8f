// Helper: small lookups shared by the layout helpers.
#pragma once

#include "platform/component.h"
#include "platform/scene.h"

class Helper {
public:
  // The component of kind T on the same scene object as `of`, or null.
  template <class T>
  static T* Cast(const platform::Component& of) {
    return of.gameObject().GetComponent<T>();
  }
};
