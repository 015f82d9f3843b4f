#pragma once

#include "settings/ExerciseFile.h"

// The form as the document sees it: the two texts it holds, boxes included.
class IExerciseView {
public:
    virtual ~IExerciseView() = default;
    // Takes the boxes into the held texts and returns them.
    virtual SExercise GetExercise() = 0;
    // Sets the held texts and shows them in the boxes.
    virtual void SetExercise(const SExercise& exercise) = 0;
};
