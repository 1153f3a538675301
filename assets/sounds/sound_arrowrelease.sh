# A bowstring twangs and the arrow hisses off. Short, because volleys repeat it ten times a second.
notes 0    0   24 'A' speed 1.3 fade t 0 0.16 0.14
tone  0    -8  0.05 620/260 fade t 0.002 -0 0.045
noise 0.01 -5  0.12 white bandpass 3200 1.6q lowpass 6000 fade t 0.02 -0 0.1
noise 0.06 -11 0.14 white bandpass 2000 2q lowpass 5000 fade t 0.03 -0 0.11
mix 0.22 -3
