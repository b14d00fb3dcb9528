// The readers of the picture formats the program opens.
#pragma once

// Registers with TPicture the readers for bmp, jpg, jpeg, gif, emf, wmf and ico. Called once
// at program start, after the application object exists.
void RegisterPictureReaders();
