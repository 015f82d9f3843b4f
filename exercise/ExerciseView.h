#pragma once

#include "exercise/ExerciseFile.h"

// The form as the document sees it: the two texts it holds, boxes included.
class IExerciseView {
public:
    virtual ~IExerciseView() = default;
    // Takes the boxes into the held texts and returns them.
    virtual SExercise GetExercise() = 0;
    // Sets the held texts and shows them in the boxes.
    virtual void SetExercise(const SExercise& exercise) = 0;
    // Empties both texts and both boxes.
    virtual void ClearBoxes() = 0;
    // Shows the boxes in their own colours with the cursor at the start.
    virtual void RefreshTextBox() {}
    virtual void RefreshCodeBox() {}
    // Shows the settings again after something other than the form has written them.
    virtual void ShowStoredSettings() {}
};
