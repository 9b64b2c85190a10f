#pragma once
// The single-thread dial (dial type 12): a thread stretched over a plane of any declination and
// inclination, whose shadow is read where it crosses the date figure (ellipse or rectangle) of the
// current step of the year. The year is walked in 3650 steps of a tenth of a day.
//
// DialData::ComputeDial runs ComputeSingleThreadDial (declared in dial/DialTypes.h) for type 12:
// it fills the plane constants, the point-gnomon French curves and date lines 0..6, the Mono
// arrays (hour families, azimuth and elevation lines) and the Mono date lines 0..13, and the
// Value of the other families' line records.

// The figure step on which the month date line of slot 0..12 lies (1 January .. 1 December,
// 31 December), and its day index, for the direction of the dates given by Data1A12.
int SingleThreadMonthStep(int slot, int data1A12);
int SingleThreadMonthDay(int slot);
