#pragma once
// The Sun's position for a civil date and clock time in a time zone, at a place.
//
// zone: hours east of Greenwich (Central European time is 1); extraMinutes: minutes added to
// the zone's magnitude (the 30 of a zone of 5 h 30 min). latitude north positive, longitude
// west positive. Outputs: apparent ecliptic longitude (degrees), azimuth (degrees from the
// south, positive toward the west), altitude (degrees, negative below the horizon), right
// ascension (hours, [0, 24)), declination (degrees), equation of time (seconds, apparent minus
// mean solar time, signed) and Delta T (seconds). All seven outputs are always written; dates
// are not validated (day 31 of April is 1 May).
void SolarPositionAt(double* apparentLongitude, double* azimuth, double* altitude,
                     double* rightAscension, double* declination, double* equationOfTime,
                     double* deltaT, int year, int month, int day, int hour, int minute,
                     double second, short zone, unsigned int extraMinutes, double latitude,
                     double longitude);
