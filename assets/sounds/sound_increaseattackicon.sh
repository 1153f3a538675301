# A blade is drawn, and the brass steps up.
noise 0    -9 0.28 white bandpass 5200 4q fade t 0.12 -0 0.15
notes 0.05 0  61 '[A,D] [DG] [Ad]4'
notes 0.25 -7 9 "[d'a']4"
mix 1.05 -8 reverb 35 50 60
