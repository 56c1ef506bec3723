#pragma once
#include <jni.h>

// The start-up entry, called by the activity's renderer whenever its GL surface is created.
extern "C" JNIEXPORT void JNICALL Java_com_brindlemoor_tovik_TovikRenderer_nativeInit(JNIEnv* env, jclass cls,
                                                                                     jint width, jint height);
